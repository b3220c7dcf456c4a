#include "services/services_layer.h"

#include <memory>

#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/services/desktop_ad_mediation_service.h"
#include "engine/platform/services/desktop_analytics_service.h"
#include "engine/platform/services/desktop_attribution_service.h"
#include "engine/platform/services/desktop_consent_service.h"
#include "engine/platform/services/desktop_remote_config_service.h"
#include "engine/scene/node.h"
#include "services/consent_form_overlay.h"
#include "services/consent_manager.h"
#include "services/cv_data.h"
#include "services/cv_services.h"
#include "services/cv_utils.h"
#include "services/house_video_overlay.h"
#include "services/mediation_manager.h"
#include "services/remote_services_manager.h"
#include "services/rewarded.h"
#include "services/sdk_manager.h"

using engine::BuildSettings;

namespace CorvaneSDK {

namespace {

engine::JsonLinesChannelConfig Channel(const std::string& file, const std::string& url) {
  engine::JsonLinesChannelConfig c;
  c.filePath = engine::Application::persistentDataPath() + "/" + file;
  c.uploadUrl = url;
  c.batchSize = BuildSettings::GetInt("analyticsBatchSize", c.batchSize);
  c.maxBatchAgeSeconds = BuildSettings::GetInt("analyticsMaxBatchAgeSeconds", 30);
  return c;
}

}  // namespace

void ServicesLayer::InstallDesktopServices(const ServicesOptions& o) {
  CV_Utils::SetLogEnabled(BuildSettings::GetBool("servicesLog"));
  std::string data = engine::Application::persistentDataPath();

  engine::RemoteConfigServiceConfig rc;
  rc.url = o.remoteConfigUrl.empty() ? BuildSettings::GetString("remoteConfigUrl") : o.remoteConfigUrl;
  rc.storePath = data + "/remote_config_active.json";
  CV_Services::SetRemoteConfig(std::make_shared<engine::DesktopRemoteConfigService>(rc));

  std::string analyticsUrl =
      o.analyticsUrl.empty() ? BuildSettings::GetString("analyticsUrl") : o.analyticsUrl;
  CV_Services::SetAnalytics(
      std::make_shared<engine::DesktopAnalyticsService>(Channel("analytics.jsonl", analyticsUrl)));
  CV_Services::SetSecondAnalytics(
      std::make_shared<engine::DesktopAnalyticsService>(Channel("analytics_second.jsonl", "")));
  // the attribution host is set by SDKManager when it is created
  CV_Services::SetAttribution(
      std::make_shared<engine::DesktopAttributionService>(Channel("attribution.jsonl", "")));

  CV_Services::SetMediation(std::make_shared<engine::DesktopAdMediationService>(
      engine::HouseAdsConfig::FromBuildSettings(), std::make_shared<HouseVideoOverlayPresenter>()));

  engine::DesktopConsentConfig consent;
  consent.region = BuildSettings::GetString("consentRegion", consent.region);
  consent.storePath = data + "/consent.json";
  CV_Services::SetConsent(std::make_shared<engine::DesktopConsentService>(
      consent, std::make_shared<ConsentFormOverlayPresenter>()));
}

void ServicesLayer::CreateManagers() {
  if (!RemoteServicesManager::Exists()) RemoteServicesManager::Instance();
  if (!SDKManager::Exists()) SDKManager::Instance();
  if (!MediationManager::Exists()) {
    // the controller first, so the manager finds it beside itself when it wakes
    engine::Node* n = engine::Node::Create("MediationManager");
    n->AddComponent<Rewarded>();
    n->AddComponent<MediationManager>();
  }
  if (!ConsentManager::Instance) engine::Node::Create("ConsentManager")->AddComponent<ConsentManager>();
}

void ServicesLayer::Boot(const ServicesOptions& options) {
  InstallDesktopServices(options);
  CreateManagers();
}

void ServicesLayer::Shutdown() {
  CV_Services::Reset();
}

void ServicesLayer::ResetForTests() {
  CV_Services::Reset();
  RemoteServicesManager::ResetStatics();
  RemoteServicesManager::ResetAll();
  SDKManager::ResetAll();
  MediationManager::ResetStatics();
  MediationManager::ResetAll();
  ConsentManager::ResetStatics();
  CV_Data::ResetReports();
  CV_Utils::Reset();
}

}  // namespace CorvaneSDK
