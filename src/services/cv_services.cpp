/*
 * Keeps one shared owner per kind of service in a file-wide set, which the setters replace and the
 * getters expose as plain pointers. A getter gives null until its kind is set and again after
 * Reset, so callers test the result on each use. Such a pointer does not keep the service alive,
 * so holding it across a setter call or Reset is only valid if someone else shares ownership.
 */
#include "services/cv_services.h"

namespace CorvaneSDK {

namespace {
struct Set {
  std::shared_ptr<engine::IRemoteConfigService> remoteConfig;
  std::shared_ptr<engine::IAnalyticsService> analytics;
  std::shared_ptr<engine::IAnalyticsService> secondAnalytics;
  std::shared_ptr<engine::IAttributionService> attribution;
  std::shared_ptr<engine::IAdMediationService> mediation;
  std::shared_ptr<engine::IConsentService> consent;
};
Set g;
}  // namespace

engine::IRemoteConfigService* CV_Services::remoteConfig() {
  return g.remoteConfig.get();
}
void CV_Services::SetRemoteConfig(std::shared_ptr<engine::IRemoteConfigService> s) {
  g.remoteConfig = std::move(s);
}
engine::IAnalyticsService* CV_Services::analytics() {
  return g.analytics.get();
}
void CV_Services::SetAnalytics(std::shared_ptr<engine::IAnalyticsService> s) {
  g.analytics = std::move(s);
}
engine::IAnalyticsService* CV_Services::secondAnalytics() {
  return g.secondAnalytics.get();
}
void CV_Services::SetSecondAnalytics(std::shared_ptr<engine::IAnalyticsService> s) {
  g.secondAnalytics = std::move(s);
}
engine::IAttributionService* CV_Services::attribution() {
  return g.attribution.get();
}
void CV_Services::SetAttribution(std::shared_ptr<engine::IAttributionService> s) {
  g.attribution = std::move(s);
}
engine::IAdMediationService* CV_Services::mediation() {
  return g.mediation.get();
}
void CV_Services::SetMediation(std::shared_ptr<engine::IAdMediationService> s) {
  g.mediation = std::move(s);
}
engine::IConsentService* CV_Services::consent() {
  return g.consent.get();
}
void CV_Services::SetConsent(std::shared_ptr<engine::IConsentService> s) {
  g.consent = std::move(s);
}

// Releases mediation first and remote config last. While one service is being destroyed, those
// further down the list can still be reached through their getters.
void CV_Services::Reset() {
  g.mediation.reset();
  g.consent.reset();
  g.attribution.reset();
  g.secondAnalytics.reset();
  g.analytics.reset();
  g.remoteConfig.reset();
}

}  // namespace CorvaneSDK
