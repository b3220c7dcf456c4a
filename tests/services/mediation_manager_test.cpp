/*
 * Runs the mediation manager and its Rewarded controller against fake services. Init starts the
 * mediation service once; when the service reports started, loading begins at tier 0, and each
 * failure moves to the next tier until the lowest one fails and a growing wait follows.
 * ShowRewarded either shows the loaded unit and answers when it is hidden, or answers false at
 * once. The tests play the service's part: each Deliver call stands for one notice from it, so
 * their order is the scenario. Paid revenue goes to attribution at once, but to analytics only
 * when that is ready.
 */
#include "services/mediation_manager.h"

#include "engine/platform/internal/build_settings_json.h"
#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "services/remote_services_manager.h"
#include "services/rewarded.h"
#include "services_fixture.h"

using CorvaneSDK::MediationManager;
using CorvaneSDK::RemoteServicesManager;
using CorvaneSDK::Rewarded;

namespace {

// Collects what the manager reports: toasts, ad state changes and answers to requests. The unit
// list A, B, C gives tiers 0, 1 and 2.
class ServicesMediationTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    engine::SetBuildSettingsJson({{"rewardedAdUnits", {"A", "B", "C"}}, {"mediationPlatformName", "house"}});
    CorvaneSDK::CV_Utils::SetToastHandler([this](const std::string& m) { toasts.push_back(m); });
    MediationManager::onAdsStateChange.Add([this](bool v) { adStates.push_back(v); });
  }
  /// The manager with its controller, created and started (not yet given consent).
  MediationManager* Create() {
    engine::Node* n = engine::Node::Create("MediationManager");
    n->AddComponent<Rewarded>();
    manager = n->AddComponent<MediationManager>();
    Frames(1);
    return manager;
  }
  /// Created, consent settled, the service started: the first load is asked for.
  void Start() {
    Create();
    manager->Init();
    mediation->DeliverStarted();
  }
  /// Shows a video now; the outcome lands in `outcomes`.
  void Request() {
    MediationManager::ShowRewarded([this](bool ok) { outcomes.push_back(ok); });
  }
  /// Fails whatever was asked for last.
  void FailLast() { mediation->DeliverLoadFailed(mediation->lastLoad()); }

  MediationManager* manager = nullptr;
  std::vector<std::string> toasts;
  std::vector<bool> adStates;
  std::vector<bool> outcomes;
};

TEST_F(ServicesMediationTest, StartingDeclaresTheAnswersAndDisablesTheServicesOwnRetries) {
  consent->formRequired = true;
  consent->agreedOnForm = false;
  // The answer is given to the fake service directly, without a ConsentManager, so the mediation
  // can only have it from the service.
  consent->RequestConsentInfoUpdate({}, [](auto) {});
  consent->LoadAndShowConsentFormIfRequired([](auto) {});
  consent->DismissForm();
  Start();
  EXPECT_EQ(mediation->initializeCalls, 1);
  EXPECT_EQ(mediation->initializedUnits, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(mediation->extra["disable_b2b_ad_unit_ids"], "A,B,C");
  EXPECT_TRUE(mediation->consentDeclared);
  EXPECT_FALSE(mediation->hasUserConsent);  // the player declined
  EXPECT_FALSE(mediation->doNotSell);
  EXPECT_EQ(mediation->userId, "USER_ID");
  for (const char* u : {"A", "B", "C"})
    EXPECT_EQ(mediation->unitExtra[u]["disable_auto_retries"], "true") << u;
  EXPECT_EQ(mediation->lastLoad(), "A");
  EXPECT_EQ(mediation->debuggerShown, 0);
  manager->Init();  // once only
  EXPECT_EQ(mediation->initializeCalls, 1);
}

TEST_F(ServicesMediationTest, FailedLoadsFallDownTheTiersThenBackOffExponentially) {
  Start();
  std::vector<double> waits;
  // Each pass fails A, B and C in turn. The first two failures ask for the next tier at once; only
  // the third starts a wait, which ends with a new load of A.
  for (int pass = 1; pass <= 8; ++pass) {
    ASSERT_EQ(mediation->lastLoad(), "A");
    FailLast();
    EXPECT_EQ(mediation->lastLoad(), "B") << "at once, pass " << pass;
    FailLast();
    EXPECT_EQ(mediation->lastLoad(), "C");
    // The loop below ends when the list of loads grows beyond this count, or after 100 s of game
    // time so that a missing retry cannot hang the test.
    size_t before = mediation->loads.size();
    double failedAt = engine::Time::time();
    FailLast();
    while (mediation->loads.size() == before && engine::Time::time() < failedAt + 100) Frames(1);
    waits.push_back(mediation->loads.back().time - failedAt);
  }
  // The wait is 2 to the power of the attempt, capped at 6: attempt 3 gives 8 s, attempt 6 gives
  // 64 s, and attempts 7 and 8 stay at 64 s.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  // The reload happens on a frame, so it may come up to one frame of 1/60 s late.
  for (size_t i = 0; i < waits.size(); ++i)
    EXPECT_NEAR(waits[i], expected[i], 1.0 / 60 + 1e-6) << "pass " << i + 1;
  EXPECT_EQ(manager->rewardAd()->retryAttempt(), 8);
  auto lines = TakeLog();
  EXPECT_TRUE(Has(lines, "====> Corvane SDK: [Rewarded] Load failed Tier 0 ID: A, error: No fill"));
  EXPECT_TRUE(Has(lines, "====> Corvane SDK: [Rewarded] Switching to Tier 2"));
  EXPECT_TRUE(Has(lines, "====> Corvane SDK: [Rewarded] Reached lowest tier, retry #6 after 64s"));
  EXPECT_TRUE(Has(lines, "====> Corvane SDK: [Rewarded] Resetting to High tier and loading"));

  // one success resets the wait
  FailLast();
  mediation->DeliverLoaded("B");
  EXPECT_EQ(manager->rewardAd()->retryAttempt(), 0);
  EXPECT_EQ(attribution->Names().back(), "af_rewarded_api_called");
}

TEST_F(ServicesMediationTest, AShownVideoAnswersWithItsRewardWhenItCloses) {
  Start();
  FailLast();
  FailLast();
  mediation->DeliverLoaded("C");
  Request();
  EXPECT_EQ(mediation->shows, std::vector<std::string>{"C"});
  EXPECT_TRUE(MediationManager::IsShowingAds());
  EXPECT_TRUE(outcomes.empty());
  mediation->DeliverDisplayed("C");
  // The reward is only noted here, and the answer goes out with the Hidden notice that follows.
  // Without the reward the same close would answer false.
  mediation->DeliverReward("C");
  mediation->DeliverHidden("C");
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_FALSE(MediationManager::IsShowingAds());
  EXPECT_EQ(adStates, (std::vector<bool>{true, false}));
  EXPECT_EQ(mediation->lastLoad(), "A");  // back to the highest tier after a close
  EXPECT_EQ(attribution->Names(),
            (std::vector<std::string>{"af_rewarded_api_called", "af_rewarded_ad_eligible",
                                      "af_rewarded_ad_displayed"}));
  auto lines = TakeLog();
  EXPECT_TRUE(Has(lines, "====> Corvane SDK: [Rewarded] Show Tier 2 ID: C, ready: True"));
  EXPECT_TRUE(Has(lines, "====> Corvane SDK: [Rewarded] Reward received Tier 2 ID: C"));
  EXPECT_TRUE(Has(lines, "====> Corvane SDK: [Rewarded] Hidden Tier 2 ID: C"));
  EXPECT_TRUE(toasts.empty());
}

TEST_F(ServicesMediationTest, ClosingBeforeTheRewardOrAfterItsNoticeAnswersFalse) {
  Start();
  mediation->DeliverLoaded("A");
  Request();
  mediation->DeliverHidden("A");
  mediation->DeliverReward("A");  // too late: the answer is out
  // The late reward must not be kept for the next video either: this one closes without its own
  // reward and answers false.
  mediation->DeliverLoaded("A");
  Request();
  mediation->DeliverHidden("A");
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
}

TEST_F(ServicesMediationTest, NoVideoMeansAToastAndFalseAtOnce) {
  Create();
  Request();  // not started: the service is never asked
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(attribution->events.empty());
  manager->Init();
  mediation->DeliverStarted();
  size_t loads = mediation->loads.size();
  Request();  // started, nothing loaded yet
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
  EXPECT_EQ(mediation->loads.size(), loads);  // no extra load: loading keeps its own schedule
  EXPECT_TRUE(mediation->shows.empty());
  EXPECT_EQ(toasts, (std::vector<std::string>{"No Ads Available!", "No Ads Available!"}));
  EXPECT_TRUE(Has(TakeLog(), "====> Corvane SDK: Rewarded Ad not ready"));
  EXPECT_TRUE(adStates.empty());
}

TEST_F(ServicesMediationTest, WithoutUnitsTheControllerStaysIdle) {
  engine::SetBuildSettingsJson({{"rewardedAdUnits", nlohmann::json::array()}});
  Start();
  // With an empty list there is no unit to load, so the controller does not initialise and a
  // request gets the usual false.
  EXPECT_FALSE(manager->rewardAd()->isInit());
  EXPECT_TRUE(mediation->loads.empty());
  Request();
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(Has(TakeLog(), "====> Corvane SDK: [Rewarded] Ad Unit ID empty, aborting init"));
}

TEST_F(ServicesMediationTest, ANewRequestReplacesThePendingOneWhichIsNeverAnswered) {
  Start();
  mediation->DeliverLoaded("A");
  bool firstCalled = false;
  // Only one request can be waiting for an answer. The second request drops this callback, so a
  // caller that waits for it is never answered.
  MediationManager::ShowRewarded([&](bool) { firstCalled = true; });
  Request();  // while the first video is on screen
  // A is already showing and nothing else is loaded, so the new request fails at once.
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  mediation->DeliverReward("A");
  mediation->DeliverHidden("A");
  EXPECT_FALSE(firstCalled);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(ServicesMediationTest, ADisplayFailureAnswersFalseAndReloadsTheSameTier) {
  Start();
  FailLast();
  mediation->DeliverLoaded("B");
  Request();
  mediation->DeliverDisplayFailed("B");
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(MediationManager::IsShowingAds());
  // A close goes back to A, but a failed display asks again for the tier it was on.
  EXPECT_EQ(mediation->lastLoad(), "B");
  EXPECT_TRUE(
      Has(TakeLog(), "====> Corvane SDK: [Rewarded] Display failed Tier 1 ID: B, error: Cannot play"));
}

TEST_F(ServicesMediationTest, RevenueIsReportedAndImpressionsWaitForAnalytics) {
  Start();
  std::vector<double> paid;
  manager->onRevenuePaid = [&](double revenue) { paid.push_back(revenue); };
  engine::AdInfo info;
  info.adUnitIdentifier = "A";
  info.networkName = "Net";
  info.placement = "";
  info.revenue = 0.5;
  // The same AdInfo object is sent twice with different revenue, so each queued impression must
  // hold its own values; the checks on 0.5 and 0.25 below depend on it.
  mediation->DeliverRevenue(info);
  info.revenue = 0.25;
  mediation->DeliverRevenue(info);
  EXPECT_EQ(paid, (std::vector<double>{0.5, 0.25}));
  EXPECT_TRUE(analytics->events.empty());
  ASSERT_EQ(manager->listTempImpressionData().size(), 2u);
  ASSERT_EQ(attribution->revenues.size(), 2u);
  EXPECT_EQ(attribution->revenues[0].networkName, "Net");
  EXPECT_EQ(attribution->revenues[0].currency, "USD");
  EXPECT_EQ(
      attribution->revenues[0].extra,
      (std::map<std::string, std::string>{{"ad_unit", "A"}, {"ad_type", "REWARDED"}, {"placement", ""}}));

  // analytics becomes usable: the queued impressions go out in order
  RemoteServicesManager::IsReady = true;
  RemoteServicesManager::onServicesInitSuccess.Invoke();
  ASSERT_EQ(analytics->Names(), (std::vector<std::string>{"ad_impression", "ad_impression"}));
  // ad_platform comes from mediationPlatformName in SetUp; the source, unit and value come from
  // the AdInfo.
  EXPECT_EQ(analytics->events[0].parameters, (std::vector<engine::AnalyticsParameter>{
                                                 {"ad_platform", std::string("house")},
                                                 {"ad_source", std::string("Net")},
                                                 {"ad_unit_name", std::string("A")},
                                                 {"ad_format", std::string("REWARDED")},
                                                 {"value", 0.5},
                                                 {"currency", std::string("USD")},
                                             }));
  // Index 4 is the value parameter: finding 0.25 in the second event confirms the order of
  // arrival.
  EXPECT_EQ(std::get<double>(analytics->events[1].parameters[4].value), 0.25);
  EXPECT_TRUE(manager->listTempImpressionData().empty());
  mediation->DeliverRevenue(info);  // from now on at once
  EXPECT_EQ(analytics->events.size(), 3u);
}

TEST_F(ServicesMediationTest, TheDebugSettingOpensTheServicesDebuggerOnceStarted) {
  engine::SetBuildSettingsJson({{"rewardedAdUnits", {"A"}}, {"mediationDebug", true}});
  Start();
  EXPECT_EQ(mediation->debuggerShown, 1);
}

}  // namespace
