#include "app/loading_ui.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "app/game_manager.h"
#include "app/ui_controller.h"
#include "core/user_data.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/game_clock.h"
#include "engine/time/routine_waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "home/home_ui_controller.h"
#include "services/cv_utils.h"

using namespace engine;

namespace {
// How far below the 80 % mark the bar waits for the game scene, in seconds of the tracking clock.
constexpr float kHoldMargin = 1e-3f;
// Seconds between the end of loading and the home screen's first-open step.
constexpr float kGreetDelay = 0.5f;
// The shortening when the device is offline at start.
constexpr float kOfflineLoadingTime = 3;

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void LoadingUI::Awake() {
  _instance = this;  // known from creation, so start-up can ask whether the loading screen exists
  SceneManager::Get().DontDestroyOnLoad(node());
}

void LoadingUI::OnDestroy() {
  CorvaneSDK::CV_Singleton<LoadingUI>::OnDestroy();
}

void LoadingUI::RequestCameraPermission() {
  // The selfie camera is the only thing behind a permission. Desktop webcams need no runtime grant, so there
  // is nothing to ask here; a phone build asks for "android.permission.CAMERA" without waiting for the
  // answer.
}

void LoadingUI::Start() {
  RequestCameraPermission();
  _isLoadingComplete = false;
  if (_loadingProgress) _loadingProgress->SetFillAmount(0);
  _isStart = true;
  if (Application::internetReachability() == NetworkReachability::NotReachable)
    DecreaseTimeLoading(kOfflineLoadingTime, false);
  _loadStartFrame = Time::frameCount();
  _loadStartReal = NowMs();
  _op = SceneManager::Get().LoadSceneAsync(gameSceneIndex);
}

void LoadingUI::DecreaseTimeLoading(float seconds, bool ignoreLatch) {
  if (!ignoreLatch) {
    if (loadingTimeCut) return;
    loadingTimeCut = true;
  }
  _isStart = true;
  _loadingTime = _loadingTimeTracking + seconds;
}

float LoadingUI::fillAmount() const {
  return _loadingTime > 0 ? std::clamp(_loadingTimeTracking / _loadingTime, 0.0f, 1.0f) : 1.0f;
}

bool LoadingUI::GameSceneReady() {
  bool ready = isGameSceneReady
                   ? isGameSceneReady()
                   : _op && _op->isDone && GameManager::instance && GameManager::instance->IsStarted();
  if (ready && !_readyLogged) {
    _readyLogged = true;
    Debug::Log("Game scene ready after " + std::to_string(Time::frameCount() - _loadStartFrame) +
               " frames (" + std::to_string(static_cast<long>(NowMs() - _loadStartReal)) + " ms)");
  }
  return ready;
}

void LoadingUI::Update() {
  if (!_isStart) return;
  const bool ready = GameSceneReady();
  float next = _loadingTimeTracking + Time::deltaTime();
  if (!ready) {
    // the data step needs the game scene: wait just below its mark, never going back
    const float hold = kDataStepShare * _loadingTime - kHoldMargin;
    if (next > hold) next = std::max(_loadingTimeTracking, hold);
  }
  _loadingTimeTracking = next;
  if (_loadingProgress) _loadingProgress->SetFillAmount(fillAmount());
  if (!ready) return;
  if (_loadingTimeTracking >= kDataStepShare * _loadingTime && !_isLoadDataDone) HandleLoadDataFromRemote();
  if (_loadingTimeTracking >= _loadingTime && _isLoadDataDone) DoneLoading();
}

void LoadingUI::HandleLoadDataFromRemote() {
  _isLoadDataDone = true;
  GameManager* gm = GameManager::instance;
  if (!gm) {
    Debug::LogError("Loading data step: there is no game scene to fill");
    return;
  }
  if (UserData* profile = UserData::Instance) {
    profile->LoadCharPriorityData();
    profile->LoadCharLockAtHome(gm->IsNewUser());
    profile->LockTwoNewCharacter();
  }
  if (gm->uiController) gm->uiController->CheckHomeUse();
  gm->CheckOnLoadDone();
}

Routine LoadingUI::FadeAway() {
  auto* group = node()->GetComponent<CanvasGroup>();
  if (!group) group = node()->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);  // the home screen takes taps while this one fades
  for (float t = 0; t < kFadeSeconds; t += Time::deltaTime()) {
    group->SetAlpha(1 - t / kFadeSeconds);
    co_await WaitForNextFrame();
  }
  node()->SetActive(false);
  group->SetAlpha(1);
  group->SetBlocksRaycasts(true);
  // the loading screen is shown once a run: its pictures go
  for (Image* image : node()->GetComponentsInChildren<Image>(true)) image->SetSprite(nullptr);
  Resources::ReleaseUnusedSprites("UI/Loading/");
  Resources::DropPreloads();  // a boot picture nobody asked for
}

void LoadingUI::DoneLoading() {
  _isStart = false;
  _isLoadingComplete = true;
  loadingTimeCut = true;
  if (_loadingProgress) _loadingProgress->SetFillAmount(1);
  GameManager* gm = GameManager::instance;
  // the entrance played behind this screen while the layout was set up: play it again where it is seen
  if (gm && gm->uiController && gm->uiController->GetHome()) gm->uiController->GetHome()->PlayEntrance();
  StartRoutine(FadeAway());
  CorvaneSDK::CV_Utils::DelayToCallCallback(kGreetDelay, [] {
    GameManager* gm = GameManager::instance;
    if (gm && gm->uiController && gm->uiController->GetHome()) gm->uiController->GetHome()->CheckNewUser();
  });
}
