/*
 * Stands in for an ad service by recording requests and firing the registered handlers on demand.
 * Loading or showing an ad sends no notice by itself; the Deliver methods call the matching
 * handler directly, on the caller's stack, and do nothing more when it is unset.
 */
#include "engine/platform/services/fake_ad_mediation_service.h"

#include "engine/time/game_clock.h"

namespace engine {

namespace {
AdInfo InfoOf(const std::string& unit) {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.networkName = "FakeNetwork";
  return info;
}
}  // namespace

void FakeAdMediationService::Initialize(const std::vector<std::string>& adUnits,
                                        std::function<void()> onStarted) {
  ++initializeCalls;
  initializedUnits = adUnits;
  _onStarted = std::move(onStarted);
}

// Stamps the request with game time, so a test can check the delay between retries.
void FakeAdMediationService::LoadRewardedAd(const std::string& unit) {
  loads.push_back({unit, Time::time()});
}

// The unit stops being ready at once, before any displayed or hidden notice, so another show needs
// a newly delivered load.
void FakeAdMediationService::ShowRewardedAd(const std::string& unit, const std::string&, const std::string&) {
  shows.push_back(unit);
  ready.erase(unit);
}

void FakeAdMediationService::DeliverStarted() {
  if (_onStarted) _onStarted();
}

// The unit is marked ready before the notice goes out, so a handler that checks readiness or shows
// the ad right away sees the new state.
void FakeAdMediationService::DeliverLoaded(const std::string& unit) {
  ready.insert(unit);
  if (notices.loaded) notices.loaded(unit, InfoOf(unit));
}

// Leaves the ready set alone: a unit that was already ready stays so.
void FakeAdMediationService::DeliverLoadFailed(const std::string& unit, const std::string& message) {
  if (notices.loadFailed) notices.loadFailed(unit, AdErrorInfo{204, message});
}

void FakeAdMediationService::DeliverDisplayed(const std::string& unit) {
  if (notices.displayed) notices.displayed(unit, InfoOf(unit));
}

void FakeAdMediationService::DeliverDisplayFailed(const std::string& unit, const std::string& message) {
  if (notices.displayFailed) notices.displayFailed(unit, AdErrorInfo{-1, message}, InfoOf(unit));
}

void FakeAdMediationService::DeliverReward(const std::string& unit) {
  if (notices.receivedReward) notices.receivedReward(unit, InfoOf(unit));
}

void FakeAdMediationService::DeliverHidden(const std::string& unit) {
  if (notices.hidden) notices.hidden(unit, InfoOf(unit));
}

// Revenue has its own handler, apart from the notices, and the unit passed to it comes from the
// info itself.
void FakeAdMediationService::DeliverRevenue(const AdInfo& info) {
  if (revenuePaid) revenuePaid(info.adUnitIdentifier, info);
}

}  // namespace engine
