/*
 * Carries the game scene from waking to the end of loading. Awake publishes the global pointers
 * and creates the profile, and Start applies the theme and launches the consent flow beside a
 * routine that polls for consent and remote values. The consent callbacks and that routine both
 * steer the loading bar, so either may shorten or resume it. CheckOnLoadDone is called from
 * outside once loading ends, and uses the first-run flag that CompareVersion settled earlier.
 */
#include "app/game_manager.h"

#include <string>

#include "app/loading_ui.h"
#include "app/ui_controller.h"
#include "core/data_manager.h"
#include "core/user_data.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/consent_service.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "home/home_ui_controller.h"
#include "kit/audio_manager.h"
#include "kit/screen_fit.h"
#include "kit/ui_manager.h"
#include "services/consent_manager.h"
#include "services/cv_data.h"
#include "services/cv_services.h"
#include "services/mediation_manager.h"
#include "services/remote_services_manager.h"

using namespace engine;
using CorvaneSDK::ConsentManager;
using CorvaneSDK::CV_Data;
using CorvaneSDK::RemoteServicesManager;

GameManager* GameManager::instance = nullptr;

namespace {
// Seconds the bar runs on once consent and remote values are in.
constexpr float kRemoteReadyLoadingTime = 3;
// Seconds the bar runs on after the consent form closed.
constexpr float kConsentClosedLoadingTime = 10;
}  // namespace

// Constructor and destructor are defined here because the header only declares UserData, and the
// unique_ptr that owns it needs the full type to delete it.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
  instance = this;
  GameShell::instance = this;
  if (UIManager* ui = UIManager::Instance()) ui->SetCameraToCanvas();
  // The scene builder adds this component before it makes the canvas, so mainCanvas may still be
  // null here; the canvas step sets the same match itself.
  if (mainCanvas)
    if (auto* scaler = mainCanvas->node()->GetComponent<CanvasScaler>())
      scaler->SetMatchWidthOrHeight(ScreenFit::CanvasMatchFor(Screen::width(), Screen::height()));
  _isNewUser = false;
  Application::SetTargetFrameRate(60);
  _profile = std::make_unique<UserData>();
  _profile->initDataStart();
  // Only _profile owns the object; userData is a plain pointer to it for the rest of the game.
  userData = _profile.get();
  Input::SetMultiTouchEnabled(false);
  CompareVersion();
}

// Each global is cleared only while it still points at this manager or its profile, so a newer
// manager that has already registered keeps its place. The profile is freed with this object, and
// its global pointer would dangle if it stayed.
void GameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (GameShell::instance == this) GameShell::instance = nullptr;
  if (UserData::Instance == _profile.get()) UserData::Instance = nullptr;
  userData = nullptr;
}

void GameManager::CompareVersion() {
  if (!DataManager) {
    Debug::LogError(
        "No data manager: the last run's version is not read, so this start is not taken for "
        "a new player");
    return;
  }
  // The stored version must be read before the next call overwrites it, or it would never be
  // empty. Only an empty value marks a new player; a different version still counts as a returning
  // one.
  const std::string last = DataManager->CurrentVersion();
  if (last.empty()) _isNewUser = true;
  DataManager->SetCurrentVersion(Application::version());
  Debug::Log(_isNewUser ? "First run of version " + Application::version()
                        : "Returning player (last run: version " + last + ")");
}

void GameManager::Start() {
  ChangeTheme(static_cast<Configs::ThemeType>(DataManager ? DataManager->ThemeType() : 1));
  StartConsent();
  // The routine polls flags and does not wait for an event, so it still goes on if consent was
  // settled during the call before.
  StartRoutine(WaitForRemoteAndConsent());
  _started = true;
}

void GameManager::StartConsent() {
  ConsentManager* consent = ConsentManager::Instance;
  if (!consent) {
    Debug::LogWarning("No consent manager: consent stays unsettled and rewarded videos stay off");
    return;
  }
  consent->InitConsent([] { OnConsentSettled(); }, [this] { OnConsentFormMayShow(); },
                       [this] { OnConsentFormClosed(); });
}

// The revenue callback is in place before Init, so no payment can come ahead of it. The consent
// flag is raised last, and also when there is no mediation manager, because
// WaitForRemoteAndConsent depends on it.
void GameManager::OnConsentSettled() {
  if (auto* mediation = CorvaneSDK::MediationManager::Instance()) {
    mediation->onRevenuePaid = [](double revenue) {
      ::DataManager& data = ::DataManager::Get();
      data.SetAccumulateRevenue(data.AccumulateRevenue() + static_cast<float>(revenue));
    };
    mediation->Init();
  }
  ConsentManager::IsDoneConsent = true;
}

void GameManager::OnConsentFormMayShow() {
  // Only a form that is really coming holds the bar for its full time; where none is needed the flow runs
  // through at once and the bar keeps the time it had (an offline start still ends after 3 s).
  engine::IConsentService* service = CorvaneSDK::CV_Services::consent();
  _consentFormPending = service && service->status() == engine::ConsentStatus::Required;
  if (LoadingUI::Exists()) LoadingUI::Instance()->SetIsStart(false);
}

// With a form pending, the bar gets its 10 seconds. With none, it resumes if it was still
// unfinished, and a finished bar is left alone.
void GameManager::OnConsentFormClosed() {
  if (!LoadingUI::Exists()) return;
  LoadingUI* loading = LoadingUI::Instance();
  if (_consentFormPending)
    loading->DecreaseTimeLoading(kConsentClosedLoadingTime, true);
  else if (!loading->IsLoadingComplete())
    loading->SetIsStart(true);
  _consentFormPending = false;
}

Routine GameManager::WaitForRemoteAndConsent() {
  co_await WaitUntil([] { return ConsentManager::IsDoneConsent && RemoteServicesManager::IsDoneRemote; });
  if (LoadingUI::Exists()) LoadingUI::Instance()->DecreaseTimeLoading(kRemoteReadyLoadingTime, false);
  // The remote value is read only after the wait, when remote values are in. Returning players
  // keep their stored theme.
  if (_isNewUser && CV_Data::GetBoolData("red_santa_default")) ChangeTheme(Configs::ThemeType::RED_SANTA);
}

// For example 2 gives TAVIRA, while 0 or 9 falls to the default and gives -1, which
// CheckOnLoadDone takes as "stay on the home screen".
int GameManager::FirstCustomerFor(int gameplayNew) {
  switch (gameplayNew) {
    case 1:
      return static_cast<int>(Configs::CharacterId::ISVEL);
    case 2:
      return static_cast<int>(Configs::CharacterId::TAVIRA);
    case 3:
      return static_cast<int>(Configs::CharacterId::POLLIN);
    case 4:
      return static_cast<int>(Configs::CharacterId::SORVA);
    default:
      return -1;
  }
}

void GameManager::CheckOnLoadDone() {
  if (userData) userData->ResetDataNewDay();
  HomeUIController* home = uiController ? uiController->GetHome() : nullptr;
  if (home) {
    home->Init();
    home->InitHomeItem();
  }
  // Returning players stop here, so "gameplay_new" can only change a first run.
  if (!_isNewUser) return;
  const int value = CV_Data::GetIntData("gameplay_new");
  Debug::Log("data gameplay_new: " + std::to_string(value));
  const int customer = FirstCustomerFor(value);
  if (customer >= 0) LoadCharacterForNewUser(customer);
}

// The visit is started by the home screen, so even a player who skips that screen needs it to
// exist.
void GameManager::LoadCharacterForNewUser(int id) {
  HomeUIController* home = uiController ? uiController->GetHome() : nullptr;
  if (!home) {
    Debug::LogError("First visit: there is no home screen to leave");
    return;
  }
  home->StartVisit(id, false);
}
