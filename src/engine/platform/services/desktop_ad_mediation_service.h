// The desktop ad mediation service serves its own "house" video: a loaded
// unit shows a full-screen overlay with a countdown (the presenter the
// services layer supplies), grants the reward at the end of the countdown
// and closes with the overlay's close button. Whether units fill, which
// ones always fail to load, whether showing fails, the video's length and
// the revenue of an impression come from the build settings. Every notice
// is posted to the main thread, so none arrives inside the call that caused it.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/services/ad_mediation_service.h"
#include "engine/platform/services/house_video_presenter.h"

namespace engine {

struct HouseAdsConfig {
  /// False: every load fails with "No fill".
  bool fill = true;
  /// Units whose loads always fail.
  std::vector<std::string> failingUnits;
  /// True: every show fails.
  bool displayFails = false;
  /// Seconds of the countdown.
  float videoSeconds = 5;
  /// US dollars one impression pays.
  double revenuePerImpression = 0;
  std::string networkName = "House";

  /// Reads houseVideoFill, houseVideoFailingUnits, houseVideoDisplayFails, houseVideoSeconds and
  /// houseVideoRevenue from the build settings.
  static HouseAdsConfig FromBuildSettings();
};

class DesktopAdMediationService : public IAdMediationService {
 public:
  explicit DesktopAdMediationService(HouseAdsConfig config,
                                     std::shared_ptr<IHouseVideoPresenter> presenter = nullptr);

  /// The overlay that plays videos (null: shows fail).
  void SetPresenter(std::shared_ptr<IHouseVideoPresenter> presenter) { _presenter = std::move(presenter); }

  void SetExtraParameter(const std::string& key, const std::string& value) override;
  void SetHasUserConsent(bool consent) override { _consent = consent; }
  void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
  void SetUserId(const std::string& userId) override { _userId = userId; }
  void Initialize(const std::vector<std::string>& adUnits, std::function<void()> onStarted) override;
  void ShowMediationDebugger() override;
  void SetRewardedAdExtraParameter(const std::string& unit, const std::string& key,
                                   const std::string& value) override;
  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady(const std::string& unit) const override;
  void ShowRewardedAd(const std::string& unit, const std::string& placement = "",
                      const std::string& customData = "") override;
  void SetRewardedNotices(RewardedAdNotices notices) override { _notices = std::move(notices); }
  void SetRewardedRevenuePaidHandler(
      std::function<void(const std::string&, const AdInfo&)> handler) override {
    _revenuePaid = std::move(handler);
  }

 private:
  AdInfo Info(const std::string& unit, const std::string& placement = "") const;
  void Post(std::function<void(DesktopAdMediationService&)> fn);
  static void PostTo(std::weak_ptr<DesktopAdMediationService*> self,
                     std::function<void(DesktopAdMediationService&)> fn);
  void FailDisplay(const std::string& unit, const std::string& why);

  HouseAdsConfig _config;
  std::shared_ptr<IHouseVideoPresenter> _presenter;
  std::map<std::string, std::string> _extra;
  std::map<std::string, std::map<std::string, std::string>> _unitExtra;
  bool _consent = false;
  bool _doNotSell = false;
  std::string _userId;
  std::vector<std::string> _units;
  bool _initialized = false;
  bool _started = false;
  std::set<std::string> _loaded;
  std::string _showing;
  RewardedAdNotices _notices;
  std::function<void(const std::string&, const AdInfo&)> _revenuePaid;
  std::shared_ptr<DesktopAdMediationService*>
      _self;  // posted notices find the service through it, or nothing
};

}  // namespace engine
