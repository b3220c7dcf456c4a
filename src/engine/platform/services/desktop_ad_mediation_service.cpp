/*
 * Plays house videos through a presenter and reports each outcome as an item posted to the main
 * thread dispatcher. Initialize posts the start, LoadRewardedAd posts the checks that put a unit
 * in the loaded set, and ShowRewardedAd takes it out again and marks it as showing until the
 * presenter's closed event is handled. Handlers are looked up when a posted item runs, so
 * replacing them also affects notices already queued.
 */
#include "engine/platform/services/desktop_ad_mediation_service.h"

#include <algorithm>

#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/platform/main_thread_dispatcher.h"

namespace engine {

HouseAdsConfig HouseAdsConfig::FromBuildSettings() {
  HouseAdsConfig c;
  const nlohmann::json& all = BuildSettingsJson();
  c.fill = BuildSettings::GetBool("houseVideoFill", c.fill);
  c.displayFails = BuildSettings::GetBool("houseVideoDisplayFails", c.displayFails);
  auto seconds = all.find("houseVideoSeconds");
  // A missing, non-numeric, zero or negative length keeps the default of 5 seconds. Revenue below
  // differs in accepting zero.
  if (seconds != all.end() && seconds->is_number() && seconds->get<double>() > 0)
    c.videoSeconds = seconds->get<float>();
  auto revenue = all.find("houseVideoRevenue");
  if (revenue != all.end() && revenue->is_number() && revenue->get<double>() >= 0)
    c.revenuePerImpression = revenue->get<double>();
  auto failing = all.find("houseVideoFailingUnits");
  // Entries that are not text are skipped, and the rest of the list still counts.
  if (failing != all.end() && failing->is_array())
    for (const auto& u : *failing)
      if (u.is_string()) c.failingUnits.push_back(u.get<std::string>());
  return c;
}

// The service alone owns the shared pointer to itself and hands out only weak copies, so they
// expire when it is destroyed.
DesktopAdMediationService::DesktopAdMediationService(HouseAdsConfig config,
                                                     std::shared_ptr<IHouseVideoPresenter> presenter)
    : _config(std::move(config)),
      _presenter(std::move(presenter)),
      _self(std::make_shared<DesktopAdMediationService*>(this)) {}

void DesktopAdMediationService::Post(std::function<void(DesktopAdMediationService&)> fn) {
  PostTo(_self, std::move(fn));
}

void DesktopAdMediationService::PostTo(std::weak_ptr<DesktopAdMediationService*> self,
                                       std::function<void(DesktopAdMediationService&)> fn) {
  // The weak pointer is tested when the item runs, not when it is posted. An item that outlives
  // the service is dropped without a notice.
  MainThreadDispatcher::Get().Post([self, fn = std::move(fn)] {
    if (auto s = self.lock()) fn(**s);
  });
}

AdInfo DesktopAdMediationService::Info(const std::string& unit, const std::string& placement) const {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.networkName = _config.networkName;
  info.networkPlacement = unit;
  info.placement = placement;
  info.revenue = _config.revenuePerImpression;
  return info;
}

void DesktopAdMediationService::SetExtraParameter(const std::string& key, const std::string& value) {
  _extra[key] = value;
}

void DesktopAdMediationService::Initialize(const std::vector<std::string>& adUnits,
                                           std::function<void()> onStarted) {
  if (_initialized) {
    Debug::LogWarning("House ads: already started; the second start is ignored");
    return;
  }
  // Set at once, while the started flag waits for the posted item. A second call in the same frame
  // is therefore refused too, and its callback never runs.
  _initialized = true;
  _units = adUnits;
  Post([onStarted = std::move(onStarted)](DesktopAdMediationService& s) {
    s._started = true;
    if (onStarted) onStarted();
  });
}

void DesktopAdMediationService::ShowMediationDebugger() {
  Debug::Log("House ads: " + std::string(_started ? "started" : "not started") + ", consent " +
             (_consent ? "given" : "not given") + ", fill " + (_config.fill ? "on" : "off"));
  for (const std::string& u : _units)
    Debug::Log("House ads unit " + u + (_loaded.count(u) ? ": loaded" : ": empty"));
}

void DesktopAdMediationService::SetRewardedAdExtraParameter(const std::string& unit, const std::string& key,
                                                            const std::string& value) {
  _unitExtra[unit][key] = value;
}

void DesktopAdMediationService::LoadRewardedAd(const std::string& unit) {
  // The checks run in the posted item, not in the call. Since the dispatcher keeps order, a load
  // requested right after Initialize runs after the start item and finds the service started.
  Post([unit](DesktopAdMediationService& s) {
    std::string why;
    if (!s._started)
      why = "Not started";
    else if (std::find(s._units.begin(), s._units.end(), unit) == s._units.end())
      why = "Unknown ad unit";
    else if (!s._config.fill || std::find(s._config.failingUnits.begin(), s._config.failingUnits.end(),
                                          unit) != s._config.failingUnits.end())
      why = "No fill";
    if (!why.empty()) {
      if (s._notices.loadFailed) s._notices.loadFailed(unit, AdErrorInfo{204, why});
      return;
    }
    // Loading a unit twice before a show still leaves one video, because this is a set, but each
    // load sends its own loaded notice.
    s._loaded.insert(unit);
    if (s._notices.loaded) s._notices.loaded(unit, s.Info(unit));
  });
}

bool DesktopAdMediationService::IsRewardedAdReady(const std::string& unit) const {
  // One playing video makes every unit unready, including others that are loaded.
  return _started && _showing.empty() && _loaded.count(unit) > 0;
}

void DesktopAdMediationService::FailDisplay(const std::string& unit, const std::string& why) {
  // Posted even though the failure is already known, so the caller of ShowRewardedAd returns
  // before its handler is called.
  Post([unit, why](DesktopAdMediationService& s) {
    if (s._notices.displayFailed) s._notices.displayFailed(unit, AdErrorInfo{-1, why}, s.Info(unit));
  });
}

void DesktopAdMediationService::ShowRewardedAd(const std::string& unit, const std::string& placement,
                                               const std::string& /*customData*/) {
  if (!IsRewardedAdReady(unit)) return FailDisplay(unit, "No video loaded");
  _loaded.erase(unit);  // a video plays once
  // The video is already used up here, so a failure from this point on needs a new load before the
  // next try.
  if (_config.displayFails) return FailDisplay(unit, "The house video failed to play");
  if (!_presenter) return FailDisplay(unit, "No screen to show the house video on");
  _showing = unit;
  // Copied into the events below, so all notices of this show carry the same placement and revenue
  // even if they arrive much later.
  AdInfo info = Info(unit, placement);
  std::weak_ptr<DesktopAdMediationService*> self = _self;  // the overlay may outlive the service
  HouseVideoEvents events;
  events.shown = [self, info] {
    PostTo(self, [info](DesktopAdMediationService& s) {
      // Displayed is reported before revenue, both within one posted item, so no other queued work
      // comes between them.
      if (s._notices.displayed) s._notices.displayed(info.adUnitIdentifier, info);
      if (s._revenuePaid) s._revenuePaid(info.adUnitIdentifier, info);
    });
  };
  events.rewarded = [self, info] {
    PostTo(self, [info](DesktopAdMediationService& s) {
      if (s._notices.receivedReward) s._notices.receivedReward(info.adUnitIdentifier, info);
    });
  };
  events.closed = [self, info] {
    PostTo(self, [info](DesktopAdMediationService& s) {
      // Cleared before the hidden handler runs, so that handler can already show another loaded
      // unit.
      s._showing.clear();
      if (s._notices.hidden) s._notices.hidden(info.adUnitIdentifier, info);
    });
  };
  if (!_presenter->Present(HouseVideoRequest{unit, _config.videoSeconds}, std::move(events))) {
    // Without this, a refused video would still count as showing and keep every unit unready.
    _showing.clear();
    FailDisplay(unit, "The house video could not be put on screen");
  }
}

}  // namespace engine
