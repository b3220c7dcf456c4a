// The outside services the layer talks to, one of each kind: the desktop
// implementations at boot, fakes in tests. The layer reaches them only
// here; a kind that is not set counts as a service that is not there.
#pragma once
#include <memory>

#include "engine/platform/services/ad_mediation_service.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/attribution_service.h"
#include "engine/platform/services/consent_service.h"
#include "engine/platform/services/remote_config_service.h"

namespace CorvaneSDK {

class CV_Services {
 public:
  /// The remote configuration (and analytics) service; null when none is set. Owned here.
  static engine::IRemoteConfigService* remoteConfig();
  static void SetRemoteConfig(std::shared_ptr<engine::IRemoteConfigService> service);
  /// The analytics service the game's events go to.
  static engine::IAnalyticsService* analytics();
  static void SetAnalytics(std::shared_ptr<engine::IAnalyticsService> service);
  /// The second analytics service, which is only started.
  static engine::IAnalyticsService* secondAnalytics();
  static void SetSecondAnalytics(std::shared_ptr<engine::IAnalyticsService> service);
  static engine::IAttributionService* attribution();
  static void SetAttribution(std::shared_ptr<engine::IAttributionService> service);
  static engine::IAdMediationService* mediation();
  static void SetMediation(std::shared_ptr<engine::IAdMediationService> service);
  static engine::IConsentService* consent();
  static void SetConsent(std::shared_ptr<engine::IConsentService> service);
  /// Drops every service (desktop ones stop their worker threads and send what is left).
  static void Reset();
};

}  // namespace CorvaneSDK
