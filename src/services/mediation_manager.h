// The game's one door to rewarded videos. It starts the ad mediation once
// consent is settled (declaring the consent the player actually gave),
// forwards requests to the Rewarded controller on the same object, marks
// while a video is on screen, and reports the revenue of every paid
// impression: added to the stored total, sent to analytics as
// "ad_impression" (queued until analytics is usable) and to attribution.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/services/ad_mediation_service.h"
#include "services/cv_event.h"
#include "services/cv_singleton.h"
#include "services/sdk_manager.h"

namespace CorvaneSDK {

class Rewarded;

class MediationManager : public CV_Singleton<MediationManager> {
 public:
  /// Name of the object made for the instance when none is in the scenes.
  static constexpr const char* kNodeName = "MediationManager";
  /// Rewarded unit identifiers per platform, highest tier first (build settings rewardedAdUnits and
  /// rewardedAdUnitsIos), read when the manager is created.
  std::vector<std::string> LIST_REWARDED_ANDROID_ID;
  std::vector<std::string> LIST_REWARDED_IOS_ID;
  /// The list of the running platform: the iOS list on iOS, the other list everywhere else.
  static std::vector<std::string> LIST_REWARDED_ID();

  /// Asks for a video; callBack(true) once the reward is earned, callBack(false) otherwise (at once, after
  /// the toast "No Ads Available!", when no video can be shown). A newer request replaces a pending one.
  static void ShowRewarded(std::function<void(bool)> callBack);
  /// Started, and the current tier's unit is ready.
  bool IsRewardedVideoReady();
  /// True from a show request until the video closes or fails to show.
  static bool IsShowingAds() { return _isShowingAds; }
  /// Raised with the new value whenever IsShowingAds changes.
  static inline CV_Event<bool> onAdsStateChange;
  /// Stores the value and raises onAdsStateChange when it differs.
  static void ToggleIsShowingAds(bool isShowing);
  /// Starts the mediation service; called once, when consent is settled.
  void Init();
  /// Told every paid impression's revenue (US dollars); the game adds it to the player's total.
  std::function<void(double revenue)> onRevenuePaid;

  /// Ad impressions paid before analytics was usable, in order.
  const std::vector<TrackingParameters>& listTempImpressionData() const { return _listTempImpressionData; }
  /// The rewarded controller on this object.
  Rewarded* rewardAd() const { return _rewardAd; }

  /// Showing flag and its subscribers back to a fresh run (tests).
  static void ResetStatics();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMediationStarted();
  void OnServicesInitSuccess();
  void OnAdRevenuePaidEvent(const std::string& unit, const engine::AdInfo& info);
  void LogAdImpression(const TrackingParameters& parameters);

  Rewarded* _rewardAd = nullptr;
  bool _isDebug = false;
  bool _initCalled = false;
  int _servicesSubscription = 0;
  std::vector<TrackingParameters> _listTempImpressionData;
  static inline bool _isShowingAds = false;
};

}  // namespace CorvaneSDK
