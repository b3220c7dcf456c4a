#include "home/home_item_controller.h"

#include <algorithm>
#include <string>

#include "core/enums.h"
#include "core/game_reference.h"
#include "core/user_data.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/time/tweens.h"
#include "engine/ui/image.h"
#include "home/home_ui_controller.h"
#include "kit/audio_manager.h"
#include "kit/button_zoom.h"
#include "kit/game_shell.h"
#include "services/sdk_manager.h"

using namespace engine;

namespace {
// Seconds between winks for customer ids 0-22 (ids 6-11 exist in the table though no customer uses them).
constexpr float kWinkPause[] = {1, 5,    3.5f, 2, 8.5f, 7, 1,    5,    3.5f, 2, 8.5f, 7,
                                3, 5.5f, 3.5f, 5, 2,    4, 6.5f, 4.5f, 3,    4, 5};
constexpr int kFaceNormal = static_cast<int>(FACE_TYPE::normal);
constexpr int kFaceWink = static_cast<int>(FACE_TYPE::wink1);
}  // namespace

float HomeItemController::WinkPause(int id) {
  if (id < 0 || id >= static_cast<int>(std::size(kWinkPause))) return 3;
  return kWinkPause[id];
}

void HomeItemController::ShowHomeWinkWink() {
  randTime = WinkPause(faceId);
}

void HomeItemController::OnEnable() {
  ShowHolder(false);
  ButtonZoom::Play(node(), "BtnZoomIn");
  ShowHomeWinkWink();
}

void HomeItemController::OnDestroy() {
  mysequence.Kill();
}

void HomeItemController::ShowHolder(bool on) {
  if (itemHolder) itemHolder->SetActive(on);
  // before the roster is seen, Update composes it with the others, a few a frame
  if (on && mustCompose) ComposeNow();
}

void HomeItemController::ComposeForShow() {
  mustCompose = true;
  if (itemHolder && itemHolder->activeSelf()) ComposeNow();
}

void HomeItemController::ComposeNow() {
  if (!compose) return;
  auto run = std::move(compose);
  compose = nullptr;
  composeReady = nullptr;
  run();
}

void HomeItemController::Update() {
  if (!compose || (composeReady && !composeReady())) return;
  // Each compose draws and reads back a picture, so a whole roster at once would stall a frame: shown cards
  // go first, a few a frame, the others one a frame when no shown card took the frame.
  static long frame = -1;
  static int composed = 0;
  if (frame != Time::frameCount()) {
    frame = Time::frameCount();
    composed = 0;
  }
  const bool shown = itemHolder && itemHolder->activeSelf();
  if (composed >= (shown ? kShownComposesPerFrame : 1)) return;
  ++composed;
  ComposeNow();
}

void HomeItemController::Init() {
  if (faceId == kSelfieId) {
    if (clothes) clothes->node()->SetActive(false);
    if (_newImage) _newImage->SetActive(false);
    return;
  }
  if (clothes) clothes->node()->SetActive(true);
  bool isNew = false;
  if (UserData* profile = UserData::Instance)
    isNew = std::any_of(profile->isNewCharacter.begin(), profile->isNewCharacter.end(),
                        [this](int id) { return id != -1 && id == faceId; });
  if (_newImage) _newImage->SetActive(isNew);
  if (node()->activeInHierarchy()) Wink(faceId);
}

void HomeItemController::SetFace(int expression) {
  if (!faceImg) return;
  if (faceArt) {
    if (auto sprite = faceArt(expression)) faceImg->SetSprite(sprite);
    return;
  }
  if (!GameReference::instance) return;
  if (auto sprite = GameReference::instance->GetFaceById(faceId, expression)) faceImg->SetSprite(sprite);
}

void HomeItemController::StopWink() {
  mysequence.Kill();
  mysequence = {};
  if (faceId != kSelfieId) SetFace(kFaceNormal);
}

void HomeItemController::Wink(int id) {
  mysequence.Kill();
  mysequence = {};
  if (id == kSelfieId) return;
  mysequence = Tweens::Sequence(node())
                   .AppendCallback([this] { SetFace(kFaceNormal); })
                   .AppendInterval(randTime)
                   .AppendCallback([this] { SetFace(kFaceWink); })
                   .AppendInterval(kWinkTime)
                   .AppendCallback([this] { SetFace(kFaceNormal); })
                   .SetLoops(-1);
}

void HomeItemController::OnClickItem(int id) {
  if (_isBlockInput) return;
  // each portrait guards itself; the screen guards against a second portrait or one behind the camera view
  if (home && !home->AcceptsPortraitTap()) return;
  TurnOnBlockInput();
  // the delay lives on the game manager: this portrait is deactivated when the visit starts, which would
  // stop a routine of its own and leave it blocked
  if (GameShell::instance)
    GameShell::instance->StartDelay(kBlockInputTime, [this] { TurnOffBlockInput(); });
  else
    Debug::LogWarning("Portrait taps stay blocked: no game manager to time the guard");
  WatchFunc(id);
}

void HomeItemController::WatchFunc(int id) {
  if (id == kSelfieId) {
    CorvaneSDK::SDKManager::AddTrackingEvent("ev_selfie_click");
    return;
  }
  AudioManager::PlayIfRunning("Button");
  if (UserData* profile = UserData::Instance) {
    for (int& slot : profile->isNewCharacter)
      if (slot == id) slot = -1;
    profile->saveData();
  }
  if (_newImage) _newImage->SetActive(false);
  if (home) home->StartVisit(id, true);
}
