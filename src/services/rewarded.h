// The rewarded-video controller: keeps one video loaded from an ordered
// list of ad units (highest tier first), falling to the next unit when a
// load fails and, once the lowest has failed, waiting 2^min(k, 6) seconds
// of game time before starting again from the top; shows the loaded video
// on request and answers the request's callback with whether the reward was
// earned. The service never retries by itself: retrying is done here.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/services/ad_mediation_service.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace CorvaneSDK {

class Rewarded : public engine::Component {
 public:
  /// Takes the unit list and starts loading; without units it stays idle and refuses every request.
  void InitializeRewardedAds();
  /// Asks for a video; callBack gets the outcome once (a newer request replaces one still pending).
  void ShowRewarded(std::function<void(bool)> callBack);
  /// Started, and the service reports the current tier's unit ready.
  bool IsRewardedVideoReady() const;

  bool isInit() const { return _isInit; }
  int currentTierIndex() const { return _currentTierIndex; }
  int retryAttempt() const { return _retryAttempt; }

  void OnDestroy() override;

 private:
  void LoadRewardedAd();
  void ResetToHighAndLoad();
  void DisableAutoRetries();
  engine::Routine RetryAfter(float seconds);
  void InvokeCallBack(bool success);
  std::string Unit() const { return _tierIds[static_cast<size_t>(_currentTierIndex)]; }
  std::string TierText() const;

  void OnLoaded();
  void OnLoadFailed(const engine::AdErrorInfo& error);
  void OnDisplayed();
  void OnDisplayFailed(const engine::AdErrorInfo& error);
  void OnReceivedReward();
  void OnHidden();

  std::vector<std::string> _tierIds;
  int _currentTierIndex = 0;
  int _retryAttempt = 0;
  std::function<void(bool)> _callBack;
  bool _isInit = false;
  bool _canReceiveReward = false;
};

}  // namespace CorvaneSDK
