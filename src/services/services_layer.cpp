/*
 * Wires the services layer together for a desktop run: it creates the service implementations,
 * registers them and then creates the managers that use them. Boot fixes that order, because the
 * managers look services up as they wake and start. Later lookups go through the CV_Services and
 * PlatformServices registries, which Shutdown empties. ResetForTests also clears the static state
 * of the managers and helpers.
 */
#include "services/services_layer.h"

#include <memory>

#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/services/desktop_ad_mediation_service.h"
#include "engine/platform/services/desktop_analytics_service.h"
#include "engine/platform/services/desktop_attribution_service.h"
#include "engine/platform/services/desktop_consent_service.h"
#include "engine/platform/services/desktop_device_camera.h"
#include "engine/platform/services/desktop_gallery_service.h"
#include "engine/platform/services/desktop_remote_config_service.h"
#include "engine/platform/services/desktop_share_service.h"
#include "engine/platform/services/desktop_store_review_service.h"
#include "engine/platform/services/platform_services.h"
#include "engine/scene/node.h"
#include "services/consent_form_overlay.h"
#include "services/consent_manager.h"
#include "services/cv_data.h"
#include "services/cv_services.h"
#include "services/cv_utils.h"
#include "services/house_video_overlay.h"
#include "services/mediation_manager.h"
#include "services/remote_services_manager.h"
#include "services/review_sheet_overlay.h"
#include "services/rewarded.h"
#include "services/sdk_manager.h"
#include "services/share_sheet_overlay.h"

using engine::BuildSettings;

namespace CorvaneSDK {

namespace {

// Each channel gets its own file in the data folder, so the names passed in must differ. Batch
// size falls back to the config's own default, batch age to 30 seconds.
engine::JsonLinesChannelConfig Channel(const std::string& file, const std::string& url) {
  engine::JsonLinesChannelConfig c;
  c.filePath = engine::Application::persistentDataPath() + "/" + file;
  c.uploadUrl = url;
  c.batchSize = BuildSettings::GetInt("analyticsBatchSize", c.batchSize);
  c.maxBatchAgeSeconds = BuildSettings::GetInt("analyticsMaxBatchAgeSeconds", 30);
  return c;
}

}  // namespace

// Called before CreateManagers. A non-empty URL in the options wins over the build setting; only
// remote configuration and the main analytics service can be overridden this way.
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

  // The presenters for video, consent, sharing and review are passed in here, so the engine's
  // services can show this layer's overlays without depending on it.
  CV_Services::SetMediation(std::make_shared<engine::DesktopAdMediationService>(
      engine::HouseAdsConfig::FromBuildSettings(), std::make_shared<HouseVideoOverlayPresenter>()));

  engine::DesktopConsentConfig consent;
  // The region already in the config struct serves as the default when the build setting is
  // absent.
  consent.region = BuildSettings::GetString("consentRegion", consent.region);
  consent.storePath = data + "/consent.json";
  CV_Services::SetConsent(std::make_shared<engine::DesktopConsentService>(
      consent, std::make_shared<ConsentFormOverlayPresenter>()));

  engine::PlatformServices::SetCamera(std::make_shared<engine::DesktopDeviceCamera>());
  // a run with its own data folder keeps its pictures there, away from the user's own
  engine::PlatformServices::SetGallery(std::make_shared<engine::DesktopGalleryService>(
      engine::Application::dataDirOverridden() ? data + "/Pictures" : ""));
  engine::PlatformServices::SetShare(
      std::make_shared<engine::DesktopShareService>(std::make_shared<ShareSheetOverlayPresenter>()));
  engine::PlatformServices::SetStoreReview(
      std::make_shared<engine::DesktopStoreReviewService>(std::make_shared<ReviewSheetOverlayPresenter>()));
}

// Each manager is created only if it does not exist yet, so one already placed in a scene is kept
// and a repeated call adds no second one. The services must be installed first: SDKManager, for
// instance, sets the attribution host in Awake and skips it when there is no service.
void ServicesLayer::CreateManagers() {
  if (!RemoteServicesManager::Exists()) RemoteServicesManager::Instance();
  if (!SDKManager::Exists()) SDKManager::Instance();
  if (!MediationManager::Exists()) {
    // the controller first, so the manager finds it beside itself when it wakes
    engine::Node* n = engine::Node::Create("MediationManager");
    n->AddComponent<Rewarded>();
    n->AddComponent<MediationManager>();
  }
  // ConsentManager exposes Instance as a plain value to test, unlike the others, so its node is
  // built by hand here.
  if (!ConsentManager::Instance) engine::Node::Create("ConsentManager")->AddComponent<ConsentManager>();
}

void ServicesLayer::Boot(const ServicesOptions& options) {
  InstallDesktopServices(options);
  CreateManagers();
}

// Only the registries are emptied; the manager objects are not destroyed here.
// RemoteServicesManager and SDKManager look their services up at each use and check for null, so
// later events simply skip the missing service.
void ServicesLayer::Shutdown() {
  CV_Services::Reset();
  engine::PlatformServices::Reset();  // a playing camera closes its device
}

// Goes further than Shutdown: flags, queues, subscribers and manager instances are static and
// would otherwise carry over from one test to the next. A new piece of static state in the layer
// needs its reset added here.
void ServicesLayer::ResetForTests() {
  CV_Services::Reset();
  engine::PlatformServices::Reset();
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
