/*
 * Connects the ad mediation service, the Rewarded controller on the same node and the reporting of
 * ad income. Awake reads the unit lists and finds or adds the controller, Start hooks up the
 * services-ready event and the paid-revenue handler, and Init starts the service, whose completion
 * callback sets the controller going. A paid impression travels from the service's handler to
 * onRevenuePaid, then to analytics, then to attribution. Impressions that arrive before
 * RemoteServicesManager is ready wait in a list, which the ready event drains.
 */
#include "services/mediation_manager.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "services/cv_services.h"
#include "services/cv_utils.h"
#include "services/remote_services_manager.h"
#include "services/rewarded.h"

namespace CorvaneSDK {

namespace {

constexpr const char* kCurrency = "USD";

// Keeps the order of the setting, since it is the tier order. An absent setting gives an empty
// list silently; a setting of another kind gives an empty list with a warning, and a bad entry
// costs only itself.
std::vector<std::string> UnitList(const char* key) {
  std::vector<std::string> out;
  const engine::JsonValue list = engine::BuildSettings::Get(key);
  if (!list) return out;
  if (!list.IsArray()) {
    engine::Debug::LogWarning(std::string("Build setting ") + key + " is not a list of ad units");
    return out;
  }
  for (const engine::JsonValue& u : list.Elements()) {
    if (u.IsString() && !u.GetString().empty())
      out.push_back(u.GetString());
    else
      engine::Debug::LogWarning(std::string("Build setting ") + key + ": left out the ad unit " + u.Dump());
  }
  return out;
}

std::string Join(const std::vector<std::string>& items, const char* sep) {
  std::string out;
  // The separator goes before every item but the first, so "a" and "b" give "a,b" and an empty
  // list gives an empty text.
  for (size_t i = 0; i < items.size(); ++i) out += (i ? sep : "") + items[i];
  return out;
}

}  // namespace

std::vector<std::string> MediationManager::LIST_REWARDED_ID() {
  MediationManager* m = Instance();
  // Without an instance the caller gets an empty list, not an error.
  if (!m) return {};
#if defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return m->LIST_REWARDED_IOS_ID;
#else
  return m->LIST_REWARDED_ANDROID_ID;
#endif
}

void MediationManager::Awake() {
  engine::SceneManager::Get().DontDestroyOnLoad(node());
  LIST_REWARDED_ANDROID_ID = UnitList("rewardedAdUnits");
  LIST_REWARDED_IOS_ID = UnitList("rewardedAdUnitsIos");
  _isDebug = engine::BuildSettings::GetBool("mediationDebug");
  _rewardAd = node()->GetComponent<Rewarded>();
  if (!_rewardAd) _rewardAd = node()->AddComponent<Rewarded>();  // the controller belongs beside the manager
}

void MediationManager::Start() {
  // The token is kept because OnDestroy needs it to unsubscribe; the callback captures this and
  // must not outlive the manager.
  _servicesSubscription =
      RemoteServicesManager::onServicesInitSuccess.Add([this] { OnServicesInitSuccess(); });
  if (engine::IAdMediationService* service = CV_Services::mediation())
    service->SetRewardedRevenuePaidHandler(
        [this](const std::string& unit, const engine::AdInfo& info) { OnAdRevenuePaidEvent(unit, info); });
}

void MediationManager::OnDestroy() {
  RemoteServicesManager::onServicesInitSuccess.Remove(_servicesSubscription);
  // An empty handler replaces the one set in Start, which captured this; the service can live
  // longer than the manager and would otherwise call into a destroyed object.
  if (engine::IAdMediationService* service = CV_Services::mediation())
    service->SetRewardedRevenuePaidHandler({});
  CV_Singleton<MediationManager>::OnDestroy();
}

void MediationManager::ShowRewarded(std::function<void(bool)> callBack) {
  MediationManager* m = Instance();
  // No manager or no controller is answered at once with the toast and false, so a caller waiting
  // for its callback is not left hanging.
  if (!m || !m->_rewardAd) {
    CV_Utils::ShowToast("No Ads Available!");
    if (callBack) callBack(false);
    return;
  }
  m->_rewardAd->ShowRewarded(std::move(callBack));
}

bool MediationManager::IsRewardedVideoReady() {
  return _rewardAd && _rewardAd->IsRewardedVideoReady();
}

void MediationManager::ToggleIsShowingAds(bool isShowing) {
  if (isShowing == _isShowingAds) return;
  // Stored before the event is raised, so a subscriber that reads IsShowingAds sees the new value.
  // Repeating the current value raises nothing.
  _isShowingAds = isShowing;
  onAdsStateChange.Invoke(isShowing);
}

void MediationManager::Init() {
  engine::IAdMediationService* service = CV_Services::mediation();
  // A missing service leaves _initCalled false, so Init can be called again once a service is set;
  // after a real start, further calls only warn.
  if (_initCalled || !service) {
    engine::Debug::LogWarning(_initCalled ? "Ad mediation is already started"
                                          : "No ad mediation service: no videos");
    return;
  }
  _initCalled = true;
  CV_Utils::Log("InitializeMediation");
  std::vector<std::string> units = LIST_REWARDED_ID();
  service->SetExtraParameter("disable_b2b_ad_unit_ids", Join(units, ","));
  // what the player actually answered, not a blanket yes
  engine::IConsentService* consent = CV_Services::consent();
  // No consent service counts as no consent. The service is told this before Initialize is called.
  service->SetHasUserConsent(consent && consent->HasUserConsent());
  service->SetDoNotSell(false);
  service->SetUserId("USER_ID");
  // The callback holds an engine::Ref instead of this, so a late completion finds null and does
  // nothing.
  service->Initialize(units, [self = engine::Ref<MediationManager>(this)] {
    if (MediationManager* me = self.Get()) me->OnMediationStarted();  // may come after the manager is gone
  });
}

void MediationManager::OnMediationStarted() {
  // Runs only after the service reports that it has started, so the controller does not begin with
  // a service that is not up yet.
  if (_rewardAd) _rewardAd->InitializeRewardedAds();
  if (_isDebug)
    if (engine::IAdMediationService* service = CV_Services::mediation()) service->ShowMediationDebugger();
}

void MediationManager::OnAdRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info) {
  // The handler is optional, and the reports below go out whether or not it is set.
  if (onRevenuePaid) onRevenuePaid(info.revenue);

  LogAdImpression({{"ad_platform", engine::BuildSettings::GetString("mediationPlatformName", "house")},
                   {"ad_source", info.networkName},
                   {"ad_unit_name", unit},
                   {"ad_format", info.adFormat},
                   {"value", info.revenue},
                   {"currency", std::string(kCurrency)}});

  engine::AdRevenueRecord record;
  record.networkName = info.networkName;
  record.mediationNetwork = engine::BuildSettings::GetString("attributionMediationCode", "custom");
  record.revenue = info.revenue;
  record.currency = kCurrency;
  record.extra = {{"ad_unit", unit}, {"ad_type", info.adFormat}, {"placement", info.placement}};
  // Unlike the analytics event, this record is not queued: with no attribution service set at this
  // moment, it is only written to the log.
  if (engine::IAttributionService* af = CV_Services::attribution()) af->LogAdRevenue(record);
  engine::Debug::Log("Ad revenue: network " + info.networkName + ", mediation " + record.mediationNetwork +
                     ", revenue " + std::to_string(info.revenue) + " " + kCurrency + ", ad_unit " + unit +
                     ", ad_type " + info.adFormat + ", placement " + info.placement);
}

void MediationManager::LogAdImpression(const TrackingParameters& parameters) {
  // Readiness is checked per impression, so one paid early is stored whole and sent later with its
  // original values.
  if (RemoteServicesManager::IsReady)
    SDKManager::AddTrackingEvent("ad_impression", parameters);
  else
    _listTempImpressionData.push_back(parameters);
}

void MediationManager::OnServicesInitSuccess() {
  std::vector<TrackingParameters> queued;
  // Empties the member before sending. If the services are still not ready, LogAdImpression
  // appends to the member, which must not be the list this loop is walking. Order is kept either
  // way.
  queued.swap(_listTempImpressionData);
  for (const TrackingParameters& p : queued) LogAdImpression(p);
}

// Clears the subscribers without telling them of the change; the lists, the queue and the start
// flag belong to the instance and stay as they are.
void MediationManager::ResetStatics() {
  _isShowingAds = false;
  onAdsStateChange.Clear();
}

}  // namespace CorvaneSDK
