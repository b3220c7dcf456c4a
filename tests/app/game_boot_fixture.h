// Boots the real game (loading scene, then the game scene built over
// several frames) on a 1080x1920 screen with the generated assets, a fresh
// data folder per test and scripted fakes for every outside service. Tests
// choose the served remote values and the consent script before Boot().
#pragma once
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/camera_scaler.h"
#include "app/character_table_chair_holder.h"
#include "app/game_manager.h"
#include "app/game_scenes.h"
#include "app/loading_ui.h"
#include "app/ui_controller.h"
#include "core/user_data.h"
#include "engine/audio/audio_backend.h"
#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/fake_ad_mediation_service.h"
#include "engine/platform/services/fake_analytics_service.h"
#include "engine/platform/services/fake_attribution_service.h"
#include "engine/platform/services/fake_consent_service.h"
#include "engine/platform/services/fake_remote_config_service.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/game_clock.h"
#include "engine_fixture.h"
#include "home/home_ui_controller.h"
#include "kit/ui_manager.h"
#include "services/cv_services.h"
#include "services/services_layer.h"

class GameBootTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    _savedW = engine::Screen::width();
    _savedH = engine::Screen::height();
    engine::Screen::SetSize(1080, 1920);
    engine::Audio::SetBackend(std::make_shared<engine::NullAudioBackend>());
    _savedSettings = engine::BuildSettingsJson();
    engine::SetBuildSettingsJson(nlohmann::json::object());
    if (engine::Resources::root() != SALON_ASSET_DIR) engine::Resources::SetRoot(SALON_ASSET_DIR);
    dataDir = std::filesystem::temp_directory_path() /
              ("shell_test_" + std::to_string(::getpid()) + "_" + std::to_string(++_counter));
    std::filesystem::remove_all(dataDir);
    engine::Application::SetDataDir(dataDir.string());
    engine::Application::SetVersion("1.0.0");
    engine::PlayerPrefs::Open((dataDir / "prefs.json").string());
    engine::Debug::SetEcho(false);
    engine::Debug::BeginCapture();
    ForgetSingletons();
    InstallFakes();
    served = {
        {"home_new", "1"}, {"gameplay_new", "0"}, {"isvel_index", "-1"}, {"red_santa_default", "false"}};
  }

  void TearDown() override {
    EngineTest::TearDown();
    CorvaneSDK::ServicesLayer::ResetForTests();
    ForgetSingletons();
    engine::Debug::EndCapture();
    engine::Debug::SetEcho(true);
    engine::PlayerPrefs::Close();
    engine::Application::Reset();
    engine::SetBuildSettingsJson(_savedSettings);
    engine::Screen::SetSize(_savedW, _savedH);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  /// Builds the loading scene as the game's boot does; the game scene follows over the next frames.
  void Boot() {
    remote->script = {engine::FakeRemoteConfigService::Served(served),
                      engine::FakeRemoteConfigService::Served(served)};
    RegisterSceneBuilds();
    CreateSurvivors();
    CorvaneSDK::ServicesLayer::CreateManagers();
    engine::SceneManager::Get().LoadScene(0);
  }

  /// Runs frames until `done` holds or `seconds` of game time pass; true when it held.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  /// Runs `seconds` of game time.
  void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  /// Marks both lessons done, for tests of what a returning player does.
  static void SkipLessons() {
    engine::PlayerPrefs::SetInt("IsDoneTutItem", 1);
    engine::PlayerPrefs::SetInt("IsDoneAccessoryTut", 1);
  }
  bool BootToHome() {
    Boot();
    return RunUntil([] { return LoadingUI::Exists() && LoadingUI::Instance()->IsLoadingComplete(); });
  }
  /// Ends the run and starts the game again on the same data folder (a second start of the app).
  void Restart() {
    engine::FrameLoop::Get().ResetAll();
    CorvaneSDK::ServicesLayer::ResetForTests();
    ForgetSingletons();
    InstallFakes();
    engine::Debug::BeginCapture();
  }

  static GameManager* gm() { return GameManager::instance; }
  static HomeUIController* home() {
    return gm() && gm()->uiController ? gm()->uiController->GetHome() : nullptr;
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : engine::Debug::CapturedTexts())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  int EventCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->Names()) n += e == name;
    return n;
  }

  std::filesystem::path dataDir;
  std::map<std::string, std::string> served;
  std::shared_ptr<engine::FakeRemoteConfigService> remote;
  std::shared_ptr<engine::FakeAnalyticsService> analytics;
  std::shared_ptr<engine::FakeConsentService> consent;
  std::shared_ptr<engine::FakeAdMediationService> mediation;

 private:
  void InstallFakes() {
    CorvaneSDK::ServicesLayer::ResetForTests();
    remote = std::make_shared<engine::FakeRemoteConfigService>();
    analytics = std::make_shared<engine::FakeAnalyticsService>();
    consent = std::make_shared<engine::FakeConsentService>();
    mediation = std::make_shared<engine::FakeAdMediationService>();
    CorvaneSDK::CV_Services::SetRemoteConfig(remote);
    CorvaneSDK::CV_Services::SetAnalytics(analytics);
    CorvaneSDK::CV_Services::SetSecondAnalytics(std::make_shared<engine::FakeAnalyticsService>());
    CorvaneSDK::CV_Services::SetAttribution(std::make_shared<engine::FakeAttributionService>());
    CorvaneSDK::CV_Services::SetMediation(mediation);
    CorvaneSDK::CV_Services::SetConsent(consent);
  }
  static void ForgetSingletons() {
    LoadingUI::ResetAll();
    UIManager::ResetAll();
    CameraScaler::ResetAll();
    CharacterTableChairHolder::ResetAll();
    UserData::Instance = nullptr;
  }
  int _savedW = 1080, _savedH = 1920;
  nlohmann::json _savedSettings;
  static inline int _counter = 0;
};
