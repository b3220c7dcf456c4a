/*
 * Applies the held tool to the whole hair list, turning each root and setting length and drawing
 * order from the finger's position. The towel and newer comb work in two stages: HairController's
 * trigger events flag the touched pieces, then ItemTowel drags the flagged ones. CheckUnfollowHair
 * clears those flags periodically for the newer comb. The functions hold no state of their own;
 * timers come in by reference and lengths live on the pieces.
 */
#include "styling/hair_strokes.h"

#include <algorithm>
#include <cmath>

#include "core/define.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"
#include "services/cv_data.h"
#include "styling/effect_controller.h"
#include "styling/hair_controller.h"

using namespace engine;
using CorvaneSDK::CV_Data;

namespace HairStrokes {

namespace {

constexpr float kCombRay = 1500.0f;
constexpr float kScissorsTimer = 0.3f;

bool IsColour(ITEM_TYPE t) {
  return t >= ITEM_TYPE::color_0 && t <= ITEM_TYPE::color_11;
}

float FingerAngle(Vector3 root, Vector3 finger) {
  return std::atan2(root.y - finger.y, root.x - finger.x) * kRad2Deg;
}

// Ends any shortening from a drag or comb by making the shown length the rest length again.
void ShowFull(HairController* h) {
  h->_hairSpr->node()->SetLocalScale({1, h->_hairLength, 1});
  h->_hairLengthTemp = h->_hairLength;
}

// The loops below use root and _hairSpr without further tests, so each piece must pass this first.
bool Usable(const HairController* h) {
  return h && h->root && h->_hairSpr;
}

}  // namespace

// Distance 9.5 gives 500 and 10.5 gives -500, so the nearer piece is drawn on top.
// FartherAboveOrder gives the same values with the sign turned.
int NearAboveOrder(float distance) {
  return -static_cast<int>(std::floor((distance - 10.0f) * 1000.0f));
}
int FartherAboveOrder(float distance) {
  return static_cast<int>(std::floor((distance - 10.0f) * 1000.0f));
}

// The piece's own length is applied last, so a far finger cannot stretch it and a piece shorter
// than minLength keeps its length.
float DragLength(float distance, float hairLength) {
  return std::min(std::max(distance / Define::reduceDistance, Define::minLength), hairLength);
}

void CreateWater(const std::vector<engine::Ref<HairController>>& hairList, Vector3 mousePos) {
  for (HairController* h : hairList) {
    if (!Usable(h)) continue;
    const Vector3 root = h->root->position();
    // With the finger at x 1.0, a root at 1.15 is under the water and one at 1.25 is not. A root
    // level with the finger is skipped too.
    if (std::fabs(mousePos.x - root.x) > kShowerHalfWidth || root.y >= mousePos.y) continue;
    h->root->SetEulerAngles({0, 0, 0});
    ShowFull(h);
  }
}

void BlowHair(const std::vector<engine::Ref<HairController>>& hairList, Vector3 mousePos,
              ParticleSystem* airStream, const Node* follower, const Node* hairHolder) {
  if (airStream) {
    Node* air = airStream->node();
    if (!air->activeSelf()) air->SetActive(true);
    if (!airStream->isPlaying()) airStream->Play();
    // Moved before the angle is worked out, because the angle is taken from the stream's new
    // position.
    if (follower) air->SetPosition(follower->position());
    if (hairHolder) {
      const Vector3 p = air->position(), hh = hairHolder->position();
      air->SetEulerAngles({0, 0, std::atan2(p.y - hh.y, p.x - hh.x) * kRad2Deg});
    }
  }
  for (HairController* h : hairList) {
    if (!Usable(h)) continue;
    const Vector3 root = h->root->position();
    h->root->SetEulerAngles({0, 0, FingerAngle(root, mousePos) + 90.0f});
    h->_hairSpr->sortingOrder = NearAboveOrder(Vector3::Distance(root, mousePos));
    ShowFull(h);
    if (h->blowAnim && !h->blowAnim->isPlaying()) h->blowAnim->Play();
  }
}

void ItemTowel(const std::vector<engine::Ref<HairController>>& hairList, Vector3 mousePos, ITEM_TYPE tool,
               const std::string& sortingLayerHairChoose) {
  // The layer restriction never applies to the towel, whatever the setting.
  const bool layerLock = CV_Data::GetIntData("item_comb_hair_version") == 1 && tool != ITEM_TYPE::towel;
  for (HairController* h : hairList) {
    // The flag stays set after the finger leaves the piece, so a caught piece keeps following the
    // drag.
    if (!Usable(h) || !h->_isTowel) continue;
    if (layerLock && h->SortingLayerHair() != sortingLayerHairChoose) continue;
    const Vector3 root = h->root->position();
    const float d = Vector2::Distance(Vector2(mousePos), Vector2(root));
    const float length = DragLength(d, h->_hairLength);
    h->_hairSpr->node()->SetLocalScale({1, length, 1});
    // Recorded so that a dye during the drag can restore the length shown.
    h->_hairLengthTemp = length;
    h->_hairSpr->sortingOrder = FartherAboveOrder(d);
    h->root->SetEulerAngles({0, 0, FingerAngle(root, mousePos) - 90.0f});
  }
}

bool CheckUnfollowHair(const std::vector<engine::Ref<HairController>>& hairList, ITEM_TYPE tool, float dt,
                       float& tracking, float period) {
  if (tool != ITEM_TYPE::comb || CV_Data::GetIntData("item_comb_version") == 0) return false;
  tracking += dt;
  // With a period of 1 and frames of 0.3 the release comes on the fourth call, at 1.2; the excess
  // is dropped. A piece still under the comb is flagged again by its next stay event.
  if (tracking <= period) return false;
  tracking = 0;
  for (HairController* h : hairList)
    if (h) h->SetTowelFalse();
  return true;
}

std::string PickCombLayer(const Camera& camera, Vector2 screenPos) {
  const Ray ray = camera.ScreenPointToRay({screenPos.x, screenPos.y, 0});
  for (const RaycastHit2D& hit : Physics2D::Get().GetRayIntersectionAll(ray, kCombRay)) {
    if (!hit.collider || hit.collider->node()->tag != "Hair") continue;
    if (auto* h = hit.collider->node()->GetComponent<HairController>()) return h->SortingLayerHair();
    // The first "Hair" collider settles the result even without a HairController; the search does
    // not go on to pieces behind it.
    return {};
  }
  return {};
}

bool ScissorsHeld(float& timeExit, float dt, EffectController* effects) {
  bool stopped = false;
  timeExit -= dt;
  // From 0.3 with frames of 0.25 the timer reads 0.05, then -0.2, so the second call returns true
  // and starts again at 0.3.
  if (timeExit < 0) {
    timeExit = kScissorsTimer;
    stopped = true;
  }
  if (effects && effects->cutTrail && !effects->cutTrail->node()->activeSelf())
    effects->cutTrail->node()->SetActive(true);
  return stopped;
}

void SprayMist(ParticleSystem* mist, ITEM_TYPE tool, const std::vector<Color>& sprayColorList) {
  // A mist already playing keeps its colour, even if the tool has changed since.
  if (!mist || mist->isPlaying()) return;
  Color c = Color::white();
  if (IsColour(tool)) {
    const size_t k = static_cast<size_t>(static_cast<int>(tool) - static_cast<int>(ITEM_TYPE::color_0));
    // A dye with no entry in the list sprays white.
    if (k < sprayColorList.size()) c = sprayColorList[k];
  } else if (tool < ITEM_TYPE::hair_growth || tool > ITEM_TYPE::xoan_2) {
    return;
  }
  mist->main.startColor = ColorRange(c);
  mist->Play();
}

void StopWater(EffectController* effects) {
  if (effects && effects->waterParticleHandle && effects->waterParticleHandle->isPlaying())
    effects->waterParticleHandle->Stop();
}

}  // namespace HairStrokes
