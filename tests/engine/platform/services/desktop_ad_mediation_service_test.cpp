/*
 * Drives the desktop ad service with a scripted presenter in place of the on-screen overlay. A
 * test loads a unit, runs a frame so that the load is reported, shows it, fires the stored
 * presenter events by hand and reads the resulting notices as text from `log`. Notices wait for a
 * later frame, so tests call Frames before they look for them.
 */
#include "engine/platform/services/desktop_ad_mediation_service.h"

#include "engine/platform/build_settings.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

// Stands for the overlay: keeps the events so the test plays the player.
struct ScriptedPresenter : IHouseVideoPresenter {
  // Set to false to make Present refuse, which the service has to report as a display failure.
  bool accept = true;
  std::vector<HouseVideoRequest> requests;
  HouseVideoEvents events;
  bool Present(const HouseVideoRequest& r, HouseVideoEvents e) override {
    if (!accept) return false;
    requests.push_back(r);
    events = std::move(e);
    // `e` has been moved from, so the call goes through the stored copy. It happens inside
    // Present, while ShowRewardedAd is still running.
    if (events.shown) events.shown();
    return true;
  }
};

class PlatformHouseAdsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    config.revenuePerImpression = 0.01;
    config.videoSeconds = 3;
    // "B" is a unit the service knows but can never fill.
    config.failingUnits = {"B"};
  }
  /// A started service whose notices are written into `log`.
  std::unique_ptr<DesktopAdMediationService> Make() {
    auto s = std::make_unique<DesktopAdMediationService>(config, presenter);
    RewardedAdNotices n;
    n.loaded = [this](const std::string& u, const AdInfo&) { log.push_back("loaded " + u); };
    n.loadFailed = [this](const std::string& u, const AdErrorInfo& e) {
      log.push_back("failed " + u + " " + e.message);
    };
    n.displayed = [this](const std::string& u, const AdInfo&) { log.push_back("displayed " + u); };
    n.displayFailed = [this](const std::string& u, const AdErrorInfo& e, const AdInfo&) {
      log.push_back("display failed " + u + " " + e.message);
    };
    n.hidden = [this](const std::string& u, const AdInfo&) { log.push_back("hidden " + u); };
    n.receivedReward = [this](const std::string& u, const AdInfo&) { log.push_back("reward " + u); };
    s->SetRewardedNotices(n);
    s->SetRewardedRevenuePaidHandler([this](const std::string& u, const AdInfo& i) {
      // std::to_string writes six decimals, so 0.01 becomes "0.010000" and its first four
      // characters give "0.01".
      log.push_back("revenue " + u + " " + std::to_string(i.revenue).substr(0, 4));
    });
    s->Initialize({"A", "B"}, [this] { log.push_back("started"); });
    // The start is reported on a frame too; running it here puts "started" into the log before a
    // test makes its first call.
    Frames(1);
    return s;
  }
  HouseAdsConfig config;
  std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
  std::vector<std::string> log;
};

TEST_F(PlatformHouseAdsTest, NoticesArriveOnALaterFrameNeverInsideTheCall) {
  auto s = Make();
  s->LoadRewardedAd("A");
  s->LoadRewardedAd("B");
  // "Z" was not passed to Initialize, so it fails as unknown, while "B" is known and fails for
  // lack of fill.
  s->LoadRewardedAd("Z");
  EXPECT_EQ(log, std::vector<std::string>{"started"});
  Frames(1);
  EXPECT_EQ(
      log, (std::vector<std::string>{"started", "loaded A", "failed B No fill", "failed Z Unknown ad unit"}));
  EXPECT_TRUE(s->IsRewardedAdReady("A"));
  EXPECT_FALSE(s->IsRewardedAdReady("B"));
}

TEST_F(PlatformHouseAdsTest, AHouseVideoPlaysThroughThePresenter) {
  auto s = Make();
  s->LoadRewardedAd("A");
  Frames(1);
  log.clear();
  s->ShowRewardedAd("A");
  ASSERT_EQ(presenter->requests.size(), 1u);
  EXPECT_FLOAT_EQ(presenter->requests[0].seconds, 3);
  EXPECT_FALSE(s->IsRewardedAdReady("A"));  // a video plays once
  // The presenter already fired shown during ShowRewardedAd. After these two events a single frame
  // delivers all four notices, in the order listed below.
  presenter->events.rewarded();
  presenter->events.closed();
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"displayed A", "revenue A 0.01", "reward A", "hidden A"}));
}

TEST_F(PlatformHouseAdsTest, ShowsThatCannotHappenReportADisplayFailure) {
  auto s = Make();
  // This failure is queued before the load starts, so the next frame reports it ahead of "loaded
  // A".
  s->ShowRewardedAd("A");  // nothing loaded
  presenter->accept = false;
  s->LoadRewardedAd("A");
  Frames(1);
  s->ShowRewardedAd("A");  // the presenter refuses
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"started", "display failed A No video loaded", "loaded A",
                                           "display failed A The house video could not be put on screen"}));
}

TEST_F(PlatformHouseAdsTest, SettingsTurnFillAndShowsOff) {
  config.fill = false;
  auto s = Make();
  s->LoadRewardedAd("A");
  Frames(1);
  EXPECT_EQ(log.back(), "failed A No fill");
  config.fill = true;
  config.displayFails = true;
  log.clear();
  // A second service is built so that the changed config takes effect; it writes into the same log
  // as the first.
  auto t = Make();
  t->LoadRewardedAd("A");
  Frames(1);
  t->ShowRewardedAd("A");
  Frames(1);
  EXPECT_EQ(log.back(), "display failed A The house video failed to play");
  // With displayFails set, the failure is reported without the presenter being asked at all.
  EXPECT_TRUE(presenter->requests.empty());
}

TEST_F(PlatformHouseAdsTest, NoticesOfAServiceThatIsGoneAreDropped) {
  auto s = Make();
  s->LoadRewardedAd("A");
  Frames(1);
  s->ShowRewardedAd("A");
  // The service goes away with a video on screen and its notices still undelivered. The presenter
  // keeps the event callbacks, so calling closed must not reach into the destroyed service.
  s.reset();
  presenter->events.closed();  // the overlay outlived the service
  log.clear();
  Frames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(PlatformHouseAdsTest, TheSettingsFileNamesTheHouseVideo) {
  SetBuildSettingsJson({{"houseVideoFill", false},
                        {"houseVideoSeconds", 7.5},
                        {"houseVideoRevenue", 0.002},
                        {"houseVideoFailingUnits", {"x", 3}},
                        {"houseVideoDisplayFails", true}});
  HouseAdsConfig c = HouseAdsConfig::FromBuildSettings();
  // The settings are global, so they are emptied as soon as `c` has been read from them.
  SetBuildSettingsJson(nlohmann::json::object());
  EXPECT_FALSE(c.fill);
  EXPECT_FLOAT_EQ(c.videoSeconds, 7.5f);
  EXPECT_DOUBLE_EQ(c.revenuePerImpression, 0.002);
  // The 3 in the list is not text and is left out, without spoiling the entry beside it.
  EXPECT_EQ(c.failingUnits, std::vector<std::string>{"x"});
  EXPECT_TRUE(c.displayFails);
}

}  // namespace
