/*
 * Runs the load, show and reload loop for rewarded videos across a list of ad units.
 * InitializeRewardedAds registers the notices and starts the first load; from then on the
 * service's notices drive the state, moving the tier index and retry count and starting the next
 * load. A show request parks its callback until a notice settles it. Unit() indexes the list
 * unchecked, so the code relies on _isInit being true only when the list is not empty.
 */
#include "services/rewarded.h"

#include <algorithm>

#include "services/cv_config.h"
#include "services/cv_services.h"
#include "services/cv_utils.h"
#include "services/mediation_manager.h"
#include "services/sdk_manager.h"

namespace CorvaneSDK {

namespace {
constexpr const char* kNoAds = "No Ads Available!";
// Caps the wait between rounds at 2^6 = 64 seconds.
constexpr int kMaxBackOffPower = 6;
}  // namespace

std::string Rewarded::TierText() const {
  return "Tier " + std::to_string(_currentTierIndex) + " ID: " + Unit();
}

void Rewarded::InitializeRewardedAds() {
  _tierIds = MediationManager::LIST_REWARDED_ID();
  engine::IAdMediationService* service = CV_Services::mediation();
  if (_tierIds.empty() || !service) {
    CV_Utils::Log("[Rewarded] Ad Unit ID empty, aborting init");
    _isInit = false;
    return;
  }
  // The notices capture this, which is why OnDestroy replaces them with an empty set.
  engine::RewardedAdNotices n;
  n.loaded = [this](const std::string&, const engine::AdInfo&) { OnLoaded(); };
  n.loadFailed = [this](const std::string&, const engine::AdErrorInfo& e) { OnLoadFailed(e); };
  n.displayed = [this](const std::string&, const engine::AdInfo&) { OnDisplayed(); };
  n.displayFailed = [this](const std::string&, const engine::AdErrorInfo& e, const engine::AdInfo&) {
    OnDisplayFailed(e);
  };
  n.clicked = [](const std::string&, const engine::AdInfo&) {};
  n.hidden = [this](const std::string&, const engine::AdInfo&) { OnHidden(); };
  n.receivedReward = [this](const std::string&, const engine::AdInfo&) { OnReceivedReward(); };
  service->SetRewardedNotices(std::move(n));
  CV_Utils::Log("Initialize RewardedAds");
  _isInit = true;
  // Goes before the first load, so the setting is in place for each unit when loading begins.
  // DisableAutoRetries uses the service without a null check and relies on the one made above.
  DisableAutoRetries();
  LoadRewardedAd();
}

void Rewarded::OnDestroy() {
  // the service outlives this controller: its notices must not reach it any more
  if (_isInit)
    if (engine::IAdMediationService* service = CV_Services::mediation()) service->SetRewardedNotices({});
  _isInit = false;
}

void Rewarded::DisableAutoRetries() {
  engine::IAdMediationService* service = CV_Services::mediation();
  for (const std::string& unit : _tierIds)
    service->SetRewardedAdExtraParameter(unit, "disable_auto_retries", "true");
}

void Rewarded::LoadRewardedAd() {
  engine::IAdMediationService* service = CV_Services::mediation();
  if (!_isInit || !service) return;
  CV_Utils::Log("[Rewarded] Loading " + TierText());
  service->LoadRewardedAd(Unit());
}

void Rewarded::OnLoaded() {
  CV_Utils::Log("[Rewarded] Loaded " + TierText());
  SDKManager::PushAFEvent(CV_Config::AF_REWARDED_API_CALLED);
  // A successful load ends the back-off, so the next run of failures starts again at 2 seconds.
  // The tier index stays, because Unit() must keep naming the unit that was loaded.
  _retryAttempt = 0;
}

void Rewarded::OnLoadFailed(const engine::AdErrorInfo& error) {
  CV_Utils::Log("[Rewarded] Load failed " + TierText() + ", error: " + error.message);
  // With three units, failures at index 0 and 1 move on at once to 1 and 2; a failure at 2 falls
  // through to the timed retry.
  if (_currentTierIndex < static_cast<int>(_tierIds.size()) - 1) {
    ++_currentTierIndex;
    CV_Utils::Log("[Rewarded] Switching to Tier " + std::to_string(_currentTierIndex));
    LoadRewardedAd();
    return;
  }
  ++_retryAttempt;
  // _retryAttempt is already raised here, so the waits run 2, 4, 8, 16, 32, 64 and then stay at 64
  // seconds.
  int delay = 1 << std::min(_retryAttempt, kMaxBackOffPower);
  CV_Utils::Log("[Rewarded] Reached lowest tier, retry #" + std::to_string(_retryAttempt) + " after " +
                std::to_string(delay) + "s");
  StartRoutine(RetryAfter(static_cast<float>(delay)));
}

engine::Routine Rewarded::RetryAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  ResetToHighAndLoad();
}

void Rewarded::ResetToHighAndLoad() {
  CV_Utils::Log("[Rewarded] Resetting to High tier and loading");
  _currentTierIndex = 0;
  LoadRewardedAd();
}

bool Rewarded::IsRewardedVideoReady() const {
  engine::IAdMediationService* service = CV_Services::mediation();
  // _isInit is tested first so that Unit() is not evaluated on an empty list.
  return _isInit && service && service->IsRewardedAdReady(Unit());
}

void Rewarded::ShowRewarded(std::function<void(bool)> callBack) {
  // A callback still pending from an earlier request is overwritten without being called. The
  // reward flag is cleared too, so a reward from an earlier video cannot count for this one.
  _callBack = std::move(callBack);
  _canReceiveReward = false;
  if (!_isInit) {
    CV_Utils::ShowToast(kNoAds);
    InvokeCallBack(false);
    return;
  }
  SDKManager::PushAFEvent(CV_Config::AF_REWARDED_AD_ELIGIBLE);
  bool ready = IsRewardedVideoReady();
  CV_Utils::Log("[Rewarded] Show " + TierText() + ", ready: " + (ready ? "True" : "False"));
  if (!ready) {
    CV_Utils::Log("Rewarded Ad not ready");
    CV_Utils::ShowToast(kNoAds);
    InvokeCallBack(false);
    return;
  }
  // Raised before the show call, so it is already set when the service sends its first notice.
  // OnDisplayFailed and OnHidden lower it.
  MediationManager::ToggleIsShowingAds(true);
  CV_Services::mediation()->ShowRewardedAd(Unit());
}

void Rewarded::OnDisplayed() {
  CV_Utils::Log("[Rewarded] Displayed " + TierText());
  SDKManager::PushAFEvent(CV_Config::AF_REWARDED_AD_DISPLAYED);
}

void Rewarded::OnDisplayFailed(const engine::AdErrorInfo& error) {
  CV_Utils::Log("[Rewarded] Display failed " + TierText() + ", error: " + error.message);
  LoadRewardedAd();
  InvokeCallBack(false);
  MediationManager::ToggleIsShowingAds(false);
}

void Rewarded::OnReceivedReward() {
  CV_Utils::Log("[Rewarded] Reward received " + TierText());
  // Only remembered here; the caller hears of it when the video is hidden.
  _canReceiveReward = true;
}

void Rewarded::OnHidden() {
  CV_Utils::Log("[Rewarded] Hidden " + TierText());
  // The next video is sought from the highest tier again, whichever tier served this one.
  _currentTierIndex = 0;
  _retryAttempt = 0;
  LoadRewardedAd();
  MediationManager::ToggleIsShowingAds(false);
  // Comes last, so the callback runs with the showing flag lowered and the next load already
  // requested.
  InvokeCallBack(_canReceiveReward);
}

void Rewarded::InvokeCallBack(bool success) {
  // Moved out before the call, so a callback that calls ShowRewarded can store a new one without
  // it being cleared here. A second call finds nothing and does nothing.
  std::function<void(bool)> cb = std::move(_callBack);
  _callBack = nullptr;
  if (cb) cb(success);
}

}  // namespace CorvaneSDK
