// An ad mediation service for rewarded videos: started once with the ad
// units it may serve, then per unit: load, ask whether ready, show. What
// happens to a unit comes back as notices, always on the main thread and
// never from inside the call that caused them.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Facts about one ad of a unit.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat = "REWARDED";
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  /// US dollars this impression paid (revenue notices).
  double revenue = 0;
};

struct AdErrorInfo {
  int code = 0;
  std::string message;
};

/// Handlers for the rewarded format's notices; any may be empty.
struct RewardedAdNotices {
  std::function<void(const std::string& unit, const AdInfo&)> loaded;
  std::function<void(const std::string& unit, const AdErrorInfo&)> loadFailed;
  std::function<void(const std::string& unit, const AdInfo&)> displayed;
  std::function<void(const std::string& unit, const AdErrorInfo&, const AdInfo&)> displayFailed;
  std::function<void(const std::string& unit, const AdInfo&)> clicked;
  std::function<void(const std::string& unit, const AdInfo&)> hidden;
  std::function<void(const std::string& unit, const AdInfo&)> receivedReward;
};

class IAdMediationService {
 public:
  virtual ~IAdMediationService() = default;
  /// A service-wide setting (before Initialize).
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  /// Whether the player agreed to personalised ads.
  virtual void SetHasUserConsent(bool consent) = 0;
  /// Whether the player asked not to have their data sold.
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  /// Starts the service with the units it may serve; `onStarted` runs once it can load.
  virtual void Initialize(const std::vector<std::string>& adUnits, std::function<void()> onStarted) = 0;
  /// Shows the service's own diagnostics.
  virtual void ShowMediationDebugger() = 0;

  virtual void SetRewardedAdExtraParameter(const std::string& unit, const std::string& key,
                                           const std::string& value) = 0;
  /// Starts loading one video of `unit`; a loaded or load-failed notice follows.
  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  /// Shows the loaded video of `unit`; displayed (or display failed), reward and hidden notices follow.
  virtual void ShowRewardedAd(const std::string& unit, const std::string& placement = "",
                              const std::string& customData = "") = 0;

  /// Replaces the handlers of the rewarded notices.
  virtual void SetRewardedNotices(RewardedAdNotices notices) = 0;
  /// Replaces the handler of the rewarded format's revenue notices (one per paid impression).
  virtual void SetRewardedRevenuePaidHandler(
      std::function<void(const std::string& unit, const AdInfo&)> handler) = 0;
};

}  // namespace engine
