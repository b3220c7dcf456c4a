/*
 * Drives the customer's expressions as a chain of timed routines, each storing its successor in
 * faceRoutine. NormalWink closes the eyes and starts OffFace, which restores the normal picture
 * and starts NormalWink again; PlayFace breaks into that loop with ChangeFace, whose action
 * decides whether reactions go on or the calm face returns. _faceVersion and actionType are the
 * shared state that lets a waiting routine notice it is out of date. The selfie customer gets a
 * masked photo instead and no blink loop. Update and the trigger handler run the timed gate for
 * shampoo foam.
 */
#include "styling/face_controller.h"

#include <array>
#include <memory>

#include "core/game_reference.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "kit/audio_manager.h"
#include "styling/foam.h"
#include "styling/selfie_picture.h"
#include "styling/visit_state.h"

using namespace engine;

namespace {

constexpr float kBlinkEvery = 3.0f;
constexpr float kCalmAfter = 0.2f;
constexpr float kReactionEvery = 3.0f;
constexpr int kMaleCustomer = 13;

int CurrentCustomer() {
  return VisitState::current ? VisitState::current->charIDChoice : -1;
}

bool DecorShowing() {
  VisitState* v = VisitState::current;
  return v && v->isDecorLayerShowing && v->isDecorLayerShowing();
}

// The next reaction: one of smile, fun and surprise, never the one showing.
FACE_TYPE NextReaction(FACE_TYPE now) {
  std::array<FACE_TYPE, 3> pool{};
  // With smile showing, the pool holds fun and surprise and n is 2; with a face outside the three,
  // such as wink1, all of them enter and n is 3.
  int n = 0;
  for (FACE_TYPE f : {FACE_TYPE::smile, FACE_TYPE::fun, FACE_TYPE::surprise})
    if (f != now) pool[static_cast<size_t>(n++)] = f;
  return pool[static_cast<size_t>(Random::Range(0, n))];
}

}  // namespace

const char* FaceController::VoiceFor(FACE_TYPE type, int customer, bool second) {
  // The male customer has one form of each voice, so `second` makes no difference for him.
  const bool male = customer == kMaleCustomer;
  switch (type) {
    case FACE_TYPE::surprise:
      return male ? "SurpriseMale" : second ? "Surprise2" : "Surprise1";
    case FACE_TYPE::smile:
      return male ? "HappyMale" : second ? "Happy2" : "Happy1";
    case FACE_TYPE::fun:
      return male ? "HmmMale" : second ? "Hmm2" : "Hmm1";
    default:
      return "";
  }
}

void FaceController::Play(const char* sound) const {
  if (sound && *sound && AudioManager::inst) AudioManager::inst->Play(sound, 1, false);
}

void FaceController::SetPicture(int skinColor, FACE_TYPE type) {
  if (!face || skinColor == kSelfieId) return;
  // A picture that fails to load leaves the previous expression on screen.
  if (auto picture = Resources::Load<Sprite>(GameReference::FacePath(skinColor, static_cast<int>(type))))
    face->sprite = picture;
}

void FaceController::InitSelfie() {
  VisitState* visit = VisitState::current;
  if (faceMask) faceMask->SetEnabled(true);
  if (face) face->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  std::shared_ptr<Texture2D> source = visit ? visit->captureTexture : nullptr;
  std::shared_ptr<Texture2D> shown =
      source && visit->isHaveCam
          ? SelfiePicture::Upright(*source, visit->captureRotation, visit->captureMirrored)
          : source;
  // A non-null `shown` implies a visit, since the texture came from it, so `visit` needs no
  // further test inside this block.
  if (face && shown) {
    // A 720 by 1280 source gives k = 0.5625. The node is scaled by k below, so the cover
    // calculation is given k as well.
    const float k = static_cast<float>(source->width()) / static_cast<float>(std::max(1, source->height()));
    // the stock face is drawn for the face frame; a camera picture of any size is fitted to cover it
    float ppu = 100;
    if (visit->isHaveCam && faceMask && faceMask->sprite) {
      const Vector2 frame = faceMask->sprite->size();
      ppu = SelfiePicture::CoverPixelsPerUnit(shown->width(), shown->height(), k, frame.x, frame.y);
    }
    face->sprite = Sprite::Create(shown, {}, {0.5f, 0.5f}, ppu, {}, "selfie");
    face->node()->SetLocalScale({k, k, k});
  }
  if (eyeSocket1) eyeSocket1->SetActive(false);
  if (eyeSocket2) eyeSocket2->SetActive(false);
}

void FaceController::Init() {
  // Makes any blink or calm-down still waiting from before this set-up stand down when it wakes.
  ++_faceVersion;
  if (CurrentCustomer() == kSelfieId) {
    InitSelfie();
  } else {
    if (faceMask) faceMask->SetEnabled(false);
    if (face) {
      face->maskInteraction = SpriteMaskInteraction::None;
      face->node()->SetLocalScale({1, 1, 1});
    }
    if (eyeSocket1) eyeSocket1->SetActive(true);
    if (eyeSocket2) eyeSocket2->SetActive(true);
  }
  // Must come before the blink loop starts, because NormalWink ends at once in any other state.
  actionType = ACTION_TYPE::normal;
  OffRoutine();
  if (CurrentCustomer() != kSelfieId) faceRoutine = StartRoutine(NormalWink(CurrentCustomer()));
}

void FaceController::OffRoutine() {
  if (!faceRoutine) return;
  StopAllRoutines();
  faceRoutine = {};
}

void FaceController::PlayFace(FACE_TYPE type, int skinColor, ACTION_TYPE action, float second) {
  OffRoutine();
  faceRoutine = StartRoutine(ChangeFace(type, skinColor, action, second));
}

Routine FaceController::ChangeFace(FACE_TYPE type, int skinColor, ACTION_TYPE action, float second) {
  co_await WaitForSeconds(second);
  if (skinColor == kSelfieId) co_return;
  actionType = action;
  // Raised after the wait, not at the request: a change that is cancelled while waiting leaves the
  // version as it was.
  ++_faceVersion;
  OffRoutine();
  SetPicture(skinColor, type);
  switch (action) {
    case ACTION_TYPE::closeEyes:
      Play(VoiceFor(FACE_TYPE::fun, skinColor, Random::Range(0, 2) == 1));
      break;
    case ACTION_TYPE::hold: {
      const FACE_TYPE next = NextReaction(type);
      const bool second2 = Random::Range(0, 2) == 1;
      // While the decor layer shows, the reactions keep changing but stay silent.
      if (!DecorShowing()) Play(VoiceFor(type, skinColor, second2));
      OffRoutine();
      // Each hold starts the next one, so the face changes every 3 s until another PlayFace or
      // Init stops the chain.
      faceRoutine = StartRoutine(ChangeFace(next, CurrentCustomer(), ACTION_TYPE::hold, kReactionEvery));
      break;
    }
    // stored, so that the next press can stop the calm face before it reopens the eyes
    case ACTION_TYPE::end_click:
      faceRoutine = StartRoutine(OffFace(skinColor));
      break;
    default:
      break;
  }
}

Routine FaceController::OffFace(int skinColor) {
  // The version is read before the wait. The blink does not raise it, so its own OffFace still
  // matches and can reopen the eyes.
  const std::uint32_t version = _faceVersion;
  co_await WaitForSeconds(kCalmAfter);
  if (version != _faceVersion) co_return;  // a newer expression took over meanwhile
  SetPicture(skinColor, FACE_TYPE::normal);
  actionType = ACTION_TYPE::normal;
  OffRoutine();
  faceRoutine = StartRoutine(NormalWink(CurrentCustomer()));
}

Routine FaceController::NormalWink(int skinColor) {
  if (stopWink || actionType != ACTION_TYPE::normal) co_return;
  const std::uint32_t version = _faceVersion;
  co_await WaitForSeconds(kBlinkEvery);
  // stopped meanwhile, or any change of expression since the wait began: the loop ends
  if (stopWink || version != _faceVersion || actionType != ACTION_TYPE::normal) co_return;
  SetPicture(skinColor, FACE_TYPE::wink1);
  OffRoutine();
  VisitState* visit = VisitState::current;
  if (visit && visit->IsStart()) faceRoutine = StartRoutine(OffFace(skinColor));
}

void FaceController::Update() {
  if (_isActive) return;
  // With frames of 0.02 s, the 0.05 s gate goes 0.03, 0.01, -0.01 and opens on the third frame.
  _timerBubble -= Time::deltaTime();
  if (_timerBubble <= 0) _isActive = true;
}

void FaceController::OnTriggerStay2D(Collider2D* other) {
  VisitState* visit = VisitState::current;
  if (!visit || !other || other->node()->tag != "Player") return;
  if (visit->_typeChoice == ITEM_TYPE::shampoo && _isActive) MakeFoam(*visit);
}
