/*
 * Checks how tracking calls travel through SDKManager to the analytics and attribution fakes. An
 * analytics event raised before the remote services are ready waits by name in
 * RemoteServicesManager and goes out once they are; later ones go straight through with their
 * parameters. Attribution events take a separate path that needs no readiness. Tests advance
 * frames by hand, so timed events depend on game time and half an hour of play needs no real
 * waiting.
 */
#include "services/sdk_manager.h"

#include "engine/frame_loop.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/time/game_clock.h"
#include "services/remote_services_manager.h"
#include "services_fixture.h"

using CorvaneSDK::RemoteServicesManager;
using CorvaneSDK::SDKManager;
using engine::AnalyticsParameter;
using engine::FakeRemoteConfigService;

namespace {

class ServicesSdkManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it creates the asset folder that Declare writes into and
    // the `remote` fake that receives the script.
    ServicesTest::SetUp();
    Declare("[]");
    remote->script = {FakeRemoteConfigService::Served({}), FakeRemoteConfigService::Served({})};
  }
  /// Starts the remote manager and lets the service become usable.
  void MakeReady() {
    // Asking for the instance is what sets the manager going; readiness then arrives over the
    // following frames, not inside this call.
    RemoteServicesManager::Instance();
    Frames(3);
    ASSERT_TRUE(RemoteServicesManager::IsReady);
  }
  /// Runs frames of `dt` seconds until game time reaches `seconds`.
  static void RunUntil(double seconds, float dt = 0.25f) {
    while (engine::Time::time() < seconds - 1e-6) engine::FrameLoop::Get().RunFrame(dt);
  }
};

TEST_F(ServicesSdkManagerTest, EventsBeforeReadyGoOutByNameInOrderOnceReady) {
  SDKManager::AddTrackingEvent("ev_start_session");
  SDKManager::AddTrackingEvent("level_end", {{"level", 3}, {"result", std::string("win")}});
  SDKManager::AddTrackingEvent("ev_done_click");
  // Nothing may reach the fake yet. The names sit in listTempEvent in call order, and that order
  // is what the flush must reproduce.
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_EQ(RemoteServicesManager::listTempEvent(),
            (std::vector<std::string>{"ev_start_session", "level_end", "ev_done_click"}));

  MakeReady();
  // Sent after readiness, so it skips the queue: it lands at index 3, behind the three flushed
  // names, and keeps its one parameter.
  SDKManager::AddTrackingEvent("ev_camera_click", {{"n", 1}});
  ASSERT_EQ(analytics->Names(),
            (std::vector<std::string>{"ev_start_session", "level_end", "ev_done_click", "ev_camera_click"}));
  EXPECT_TRUE(analytics->events[1].parameters.empty());  // the queue kept the name alone
  EXPECT_EQ(analytics->events[3].parameters.size(), 1u);
  EXPECT_TRUE(RemoteServicesManager::listTempEvent().empty());
  EXPECT_DOUBLE_EQ(analytics->sessionTimeout, 1800);
  // a plain event gets a log line, one with parameters does not
  auto lines = TakeLog();
  EXPECT_TRUE(Has(lines, "Log event: ev_start_session"));
  EXPECT_FALSE(Has(lines, "Log event: ev_camera_click"));
}

TEST_F(ServicesSdkManagerTest, ParametersKeepTheirOrderAndAreTypedByValue) {
  MakeReady();
  // One parameter per supported kind. 5000000000 exceeds the 32-bit maximum of 2147483647, so
  // narrowing would show, and "literal" is a char pointer, which C++ converts implicitly to bool,
  // so it could turn into "True" if it were not taken as text.
  SDKManager::AddTrackingEvent("typed", {{"i", 7},
                                         {"f", 1.5f},
                                         {"d", 2.25},
                                         {"t", std::string("win")},
                                         {"c", "literal"},
                                         {"b", true},
                                         {"l", 5000000000LL}});
  ASSERT_EQ(analytics->events.size(), 1u);
  // Integers widen to long long, floats to double, and a bool becomes the text "True". Exact
  // comparison works because 1.5 and 2.25 have exact binary forms.
  EXPECT_EQ(analytics->events[0].parameters, (std::vector<AnalyticsParameter>{
                                                 {"i", 7LL},
                                                 {"f", 1.5},
                                                 {"d", 2.25},
                                                 {"t", std::string("win")},
                                                 {"c", std::string("literal")},
                                                 {"b", std::string("True")},
                                                 {"l", 5000000000LL},
                                             }));
}

TEST_F(ServicesSdkManagerTest, PlayTimeEventsFollowTheServiceStartOnGameTime) {
  MakeReady();
  double start = engine::Time::time();
  auto sessions = [&] {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test that
    // ignores other events.
    for (const auto& n : analytics->Names())
      if (n.rfind("session_", 0) == 0) out.push_back(n);
    return out;
  };
  // Half a second short of the two-minute mark. The margin also covers a service start that fell
  // slightly before `start`, during the frames of MakeReady.
  RunUntil(start + 119.5);
  EXPECT_TRUE(sessions().empty());
  RunUntil(start + 12 * 60);
  EXPECT_EQ(sessions(), (std::vector<std::string>{"session_2m", "session_5m", "session_10m"}));
  RunUntil(start + 31 * 60);
  EXPECT_EQ(sessions(), (std::vector<std::string>{"session_2m", "session_5m", "session_10m", "session_15m",
                                                  "session_20m", "session_30m"}));
  // Twice the last milestone: a schedule that began again after 30 minutes would have added a
  // second session_2m by now.
  RunUntil(start + 62 * 60);
  EXPECT_EQ(sessions().size(), 6u);  // once per run
}

TEST_F(ServicesSdkManagerTest, FinishedVisitsSendTheirAttributionEvents) {
  struct Case {
    int visits;
    std::vector<std::string> names;
  };
  // 5, 15 and 500 earn a numbered event on top of the general one, and 16 does not. 505 is a
  // multiple of five as well but gets no numbered event, so divisibility alone does not decide it.
  const Case cases[] = {{15, {"af_hairstyle_completed", "completed_level_15"}},
                        {16, {"af_hairstyle_completed"}},
                        {5, {"af_hairstyle_completed", "completed_level_5"}},
                        {500, {"af_hairstyle_completed", "completed_level_500"}},
                        {505, {"af_hairstyle_completed"}}};
  for (const Case& c : cases) {
    // The fake accumulates events, so without clearing, each case would also see the names of the
    // cases before it.
    attribution->events.clear();
    SDKManager::PushLevelCompletedEvents(c.visits);
    EXPECT_EQ(attribution->Names(), c.names) << c.visits;
    ASSERT_FALSE(attribution->events.empty());
    EXPECT_EQ(attribution->events[0].values,
              (std::map<std::string, std::string>{{"level", std::to_string(c.visits)}}));
  }
  // attribution events never wait for analytics
  EXPECT_FALSE(RemoteServicesManager::IsReady);
}

TEST_F(ServicesSdkManagerTest, TheManagerStartsTheAttributionAndTheSecondAnalytics) {
  // The host is checked right after Instance(), before a frame runs, so the setting must be in
  // place before the manager is created.
  engine::SetBuildSettingsJson({{"attributionHost", "https://attribution.example.com/events"}});
  SDKManager::Instance();
  EXPECT_EQ(attribution->host, "https://attribution.example.com/events");
  // Creation only hands over the host; the services themselves start on the first frame.
  EXPECT_EQ(attribution->starts, 0);
  Frames(1);
  EXPECT_EQ(attribution->starts, 1);
  EXPECT_TRUE(attribution->revenueStarted);
  EXPECT_EQ(second->starts, 1);
  EXPECT_TRUE(second->events.empty());
  SDKManager::PushAFEvent("af_rewarded_ad_eligible");
  EXPECT_TRUE(Has(TakeLog(), "====> Corvane SDK: af_sendEvent af_rewarded_ad_eligible"));
}

}  // namespace
