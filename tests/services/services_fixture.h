// Shared set-up for the services layer's tests: an empty world, the layer
// back to a fresh run with fakes for every outside service, the layer's log
// switched on and captured, preferences in memory, a temporary asset folder
// holding the declarations the test writes, and build settings of its own.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/platform/services/fake_ad_mediation_service.h"
#include "engine/platform/services/fake_analytics_service.h"
#include "engine/platform/services/fake_attribution_service.h"
#include "engine/platform/services/fake_consent_service.h"
#include "engine/platform/services/fake_remote_config_service.h"
#include "engine/resources/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"
#include "services/cv_services.h"
#include "services/cv_utils.h"
#include "services/services_layer.h"

class ServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CorvaneSDK::ServicesLayer::ResetForTests();
    _savedSettings = engine::BuildSettingsJson();
    _savedRoot = engine::Resources::root();
    engine::SetBuildSettingsJson(nlohmann::json::object());
    engine::PlayerPrefs::Close();  // in memory only
    assets = std::filesystem::temp_directory_path() /
             ("services_test_" + std::to_string(::getpid()) + "_" + std::to_string(++_counter));
    std::filesystem::create_directories(assets / "RemoteConfig");
    engine::Resources::SetRoot(assets.string());

    remote = std::make_shared<engine::FakeRemoteConfigService>();
    analytics = std::make_shared<engine::FakeAnalyticsService>();
    second = std::make_shared<engine::FakeAnalyticsService>();
    attribution = std::make_shared<engine::FakeAttributionService>();
    mediation = std::make_shared<engine::FakeAdMediationService>();
    consent = std::make_shared<engine::FakeConsentService>();
    CorvaneSDK::CV_Services::SetRemoteConfig(remote);
    CorvaneSDK::CV_Services::SetAnalytics(analytics);
    CorvaneSDK::CV_Services::SetSecondAnalytics(second);
    CorvaneSDK::CV_Services::SetAttribution(attribution);
    CorvaneSDK::CV_Services::SetMediation(mediation);
    CorvaneSDK::CV_Services::SetConsent(consent);

    CorvaneSDK::CV_Utils::SetLogEnabled(true);
    engine::Debug::SetEcho(false);
    engine::Debug::BeginCapture();
  }

  void TearDown() override {
    engine::Debug::EndCapture();
    engine::Debug::SetEcho(true);
    EngineTest::TearDown();
    CorvaneSDK::ServicesLayer::ResetForTests();
    engine::PlayerPrefs::Close();
    engine::SetBuildSettingsJson(_savedSettings);
    engine::Resources::SetRoot(_savedRoot);
    std::error_code ec;
    std::filesystem::remove_all(assets, ec);
  }

  /// Writes the declaration asset (RemoteConfig/RemoteConfigData.json) from its JSON text.
  void Declare(const std::string& json) {
    std::ofstream(assets / "RemoteConfig" / "RemoteConfigData.json") << json;
    engine::Resources::UnloadUnusedAssets();
  }

  /// Captured log lines since the last call (or the start), and starts afresh.
  std::vector<std::string> TakeLog() {
    std::vector<std::string> lines = engine::Debug::CapturedTexts();
    engine::Debug::BeginCapture();
    return lines;
  }

  /// True when `line` is among the captured lines.
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  std::filesystem::path assets;
  std::shared_ptr<engine::FakeRemoteConfigService> remote;
  std::shared_ptr<engine::FakeAnalyticsService> analytics;
  std::shared_ptr<engine::FakeAnalyticsService> second;
  std::shared_ptr<engine::FakeAttributionService> attribution;
  std::shared_ptr<engine::FakeAdMediationService> mediation;
  std::shared_ptr<engine::FakeConsentService> consent;

 private:
  nlohmann::json _savedSettings;
  std::string _savedRoot;
  static inline int _counter = 0;
};
