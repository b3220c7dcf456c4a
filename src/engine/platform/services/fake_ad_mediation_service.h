// An ad mediation service for tests: it records every call (loads with the
// game time they were asked at) and sends a notice only when the test
// delivers it, so a test plays the service's part step by step.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/services/ad_mediation_service.h"

namespace engine {

class FakeAdMediationService : public IAdMediationService {
 public:
  struct Load {
    std::string unit;
    /// Game time of the request, seconds.
    double time;
  };
  /// Service-wide and per-unit extra parameters as set.
  std::map<std::string, std::string> extra;
  std::map<std::string, std::map<std::string, std::string>> unitExtra;
  /// The declared consent, and whether it was declared at all.
  bool hasUserConsent = false;
  bool consentDeclared = false;
  bool doNotSell = true;
  std::string userId;
  /// The units given to Initialize, and how often it was called.
  std::vector<std::string> initializedUnits;
  int initializeCalls = 0;
  int debuggerShown = 0;
  /// Every load request, in order.
  std::vector<Load> loads;
  /// Every show request, in order.
  std::vector<std::string> shows;
  /// Units that report ready (a delivered load adds its unit, a show removes it).
  std::set<std::string> ready;

  void SetExtraParameter(const std::string& key, const std::string& value) override { extra[key] = value; }
  void SetHasUserConsent(bool consent) override {
    hasUserConsent = consent;
    consentDeclared = true;
  }
  void SetDoNotSell(bool v) override { doNotSell = v; }
  void SetUserId(const std::string& id) override { userId = id; }
  void Initialize(const std::vector<std::string>& adUnits, std::function<void()> onStarted) override;
  void ShowMediationDebugger() override { ++debuggerShown; }
  void SetRewardedAdExtraParameter(const std::string& unit, const std::string& key,
                                   const std::string& value) override {
    unitExtra[unit][key] = value;
  }
  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady(const std::string& unit) const override { return ready.count(unit) > 0; }
  void ShowRewardedAd(const std::string& unit, const std::string& placement = "",
                      const std::string& customData = "") override;
  void SetRewardedNotices(RewardedAdNotices n) override { notices = std::move(n); }
  void SetRewardedRevenuePaidHandler(
      std::function<void(const std::string&, const AdInfo&)> handler) override {
    revenuePaid = std::move(handler);
  }

  // --- the service's part, played by the test --------------------------------
  /// Runs the started notice given to Initialize.
  void DeliverStarted();
  void DeliverLoaded(const std::string& unit);
  void DeliverLoadFailed(const std::string& unit, const std::string& message = "No fill");
  void DeliverDisplayed(const std::string& unit);
  void DeliverDisplayFailed(const std::string& unit, const std::string& message = "Cannot play");
  void DeliverReward(const std::string& unit);
  void DeliverHidden(const std::string& unit);
  void DeliverRevenue(const AdInfo& info);
  /// The unit of the latest load request ("" when none).
  std::string lastLoad() const { return loads.empty() ? "" : loads.back().unit; }

  /// The handlers the game registered.
  RewardedAdNotices notices;
  std::function<void(const std::string&, const AdInfo&)> revenuePaid;

 private:
  std::function<void()> _onStarted;
};

}  // namespace engine
