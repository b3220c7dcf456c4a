/*
 * Runs the remote config cycle of RemoteServicesManager against a scripted fake and checks the
 * result through PlayerPrefs, CV_Data and the log. Instance() creates the manager, which checks
 * the service's dependencies, fetches twice, and then in the store step writes a value for each
 * declared variable and sets IsDoneRemote. Each script entry answers one fetch, and the stored
 * values come from the second. IsReady needs usable dependencies, IsDoneRemote a finished store
 * step, so the first can be true without the second.
 */
#include "services/remote_services_manager.h"

#include "engine/platform/services/fake_remote_config_service.h"
#include "services/cv_data.h"
#include "services/sdk_manager.h"
#include "services_fixture.h"

using CorvaneSDK::CV_Data;
using CorvaneSDK::RemoteServicesManager;
using engine::FakeRemoteConfigService;
using engine::FetchFailureReason;
using engine::LastFetchStatus;
using engine::PlayerPrefs;

namespace {

// One variable of each Type, plus a second number for the negative cases. The defaults differ from
// the neutral values, so that an empty stored value can be told from a default.
constexpr const char* kDeclarations = R"([
  {"VariableName": "num", "Type": 0, "DefaultValue": "7"},
  {"VariableName": "neg", "Type": 0, "DefaultValue": "1"},
  {"VariableName": "flag", "Type": 1, "DefaultValue": "true"},
  {"VariableName": "text", "Type": 2, "DefaultValue": "2,5,10"},
  {"VariableName": "doc", "Type": 3, "DefaultValue": "{}"},
  {"VariableName": "ratio", "Type": 4, "DefaultValue": "0.5"}
])";

class ServicesRemoteManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Declare(kDeclarations);
  }
  /// Creates the manager and runs frames until its cycle has had time to end.
  void RunCycle(int frames = 12) {
    // Instance() creates the manager on first use, and the frames after it let both fetches and
    // the store step run.
    RemoteServicesManager::Instance();
    Frames(frames);
  }
  // Picks the lines of the store step by their common start; rfind with position 0 tests for a
  // prefix only.
  static std::vector<std::string> StoreLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind("Remote Config fetch success!", 0) == 0) out.push_back(l);
    return out;
  }
};

TEST_F(ServicesRemoteManagerTest, StoresEveryDeclaredVariableInItsTypesForm) {
  // The first fetch serves num as 1 and the second as 2.9; the stored 2 shows that the later one
  // counts.
  remote->script = {FakeRemoteConfigService::Served({{"num", "1"}}),
                    FakeRemoteConfigService::Served({{"num", "2.9"},
                                                     {"neg", "-2.9"},
                                                     {"flag", "false"},
                                                     {"text", "hello"},
                                                     {"doc", "{\"x\":[1]}"},
                                                     {"ratio", "2.9"}})};
  RunCycle();
  ASSERT_TRUE(RemoteServicesManager::IsDoneRemote);
  EXPECT_EQ(PlayerPrefs::GetInt("num", -1), 2);
  // Fractions are cut towards zero, not rounded down: -2.9 becomes -2 and 2.9 becomes 2. The
  // default -1 passed to GetInt would show a value that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("neg", -1), -2);
  EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("doc"), "{\"x\":[1]}");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ratio"), 2.9f);
  EXPECT_EQ(StoreLines(TakeLog()),
            (std::vector<std::string>{
                "Remote Config fetch success! variable: num, value: 2, type Number",
                "Remote Config fetch success! variable: neg, value: -2, type Number",
                "Remote Config fetch success! variable: flag, value: False, type Boolean",
                "Remote Config fetch success! variable: text, value: hello, type String",
                "Remote Config fetch success! variable: doc, value: {\"x\":[1]}, type Json",
                "Remote Config fetch success! variable: ratio, value: 2.9, type Number Float",
            }));
  // two fetches, both asking the server (cache age 0), each followed by an activation
  EXPECT_EQ(remote->fetchCacheAges, (std::vector<double>{0, 0}));
  EXPECT_EQ(remote->activations, 2);
  // from now on the getters read the stored values
  EXPECT_EQ(CV_Data::GetIntData("num"), 2);
  EXPECT_FALSE(CV_Data::GetBoolData("flag"));
}

TEST_F(ServicesRemoteManagerTest, ACycleLogsItsStepsInOrder) {
  remote->script = {FakeRemoteConfigService::Served({}), FakeRemoteConfigService::Served({})};
  RunCycle();
  std::vector<std::string> steps;
  // Store lines are skipped and the others cut to 40 characters, so that what follows, such as the
  // details of the last fetch, plays no part in the comparison.
  for (const auto& l : TakeLog())
    if (l.rfind("Remote Config fetch success!", 0) != 0) steps.push_back(l.substr(0, 40));
  // the first fetch's activation reports itself; the second one's leads to the store step
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0], "====> Corvane SDK: Remote Config setup s");
  EXPECT_EQ(steps[1], "Fetching data...");
  EXPECT_EQ(steps[2], "==========> Get Remote Config");
  EXPECT_EQ(steps[3], "Remote data loaded and ready (last fetch");
}

TEST_F(ServicesRemoteManagerTest, FirstRunOfflineStoresTheEmptyValues) {
  remote->script = {FakeRemoteConfigService::Failed(FetchFailureReason::Error),
                    FakeRemoteConfigService::Failed(FetchFailureReason::Error)};
  // Holding the answers keeps the cycle before its store step, where the declared defaults are
  // still read.
  remote->holdCallbacks = true;
  RunCycle(3);
  // before the store step: the declared defaults
  EXPECT_EQ(CV_Data::GetIntData("num"), 7);
  EXPECT_TRUE(CV_Data::GetBoolData("flag"));
  EXPECT_EQ(CV_Data::GetStringData("text"), "2,5,10");
  EXPECT_FLOAT_EQ(CV_Data::GetFloatData("ratio"), 0.5f);
  EXPECT_FALSE(RemoteServicesManager::IsDoneRemote);
  // CompleteHeld releases the answers waiting so far, and the frame lets the manager make its next
  // call, which is held in turn. Eight rounds are enough for the cycle to end.
  for (int i = 0; i < 8; ++i) {
    remote->CompleteHeld();
    Frames(1);
  }
  ASSERT_TRUE(RemoteServicesManager::IsDoneRemote);
  // The store step has written empty values, and a stored value hides the default: num goes from 7
  // to 0 and flag from true to false.
  EXPECT_EQ(CV_Data::GetIntData("num"), 0);
  EXPECT_FALSE(CV_Data::GetBoolData("flag"));
  EXPECT_EQ(CV_Data::GetStringData("text"), std::optional<std::string>(""));
  EXPECT_EQ(CV_Data::GetJsonData("doc"), std::optional<std::string>(""));
  EXPECT_FLOAT_EQ(CV_Data::GetFloatData("ratio"), 0.0f);
  EXPECT_TRUE(Has(TakeLog(), "Fetch failed for unknown reason"));
}

TEST_F(ServicesRemoteManagerTest, EachFetchOutcomeIsLoggedAndTheStoreStepStillRuns) {
  auto throttled = FakeRemoteConfigService::Failed(FetchFailureReason::Throttled);
  throttled.throttledEndTime = std::chrono::system_clock::now() + std::chrono::hours(1);
  FakeRemoteConfigService::FetchOutcome pending;
  pending.status = LastFetchStatus::Pending;
  struct Case {
    FakeRemoteConfigService::FetchOutcome first;
    const char* linePrefix;  // null: no line of its own
  };
  const Case cases[] = {
      {pending, "Latest Fetch call still pending."},
      {throttled, "Fetch throttled until "},
      {FakeRemoteConfigService::Failed(FetchFailureReason::Error), "Fetch failed for unknown reason"},
      {FakeRemoteConfigService::Failed(FetchFailureReason::None), nullptr}};
  for (const Case& c : cases) {
    engine::FrameLoop::Get().ResetAll();
    CorvaneSDK::ServicesLayer::ResetForTests();
    CorvaneSDK::CV_Utils::SetLogEnabled(true);
    remote = std::make_shared<FakeRemoteConfigService>();
    CorvaneSDK::CV_Services::SetRemoteConfig(remote);
    // Only the first fetch has the outcome under test. The second succeeds with 3, which shows
    // that the cycle went on.
    remote->script = {c.first, FakeRemoteConfigService::Served({{"num", "3"}})};
    TakeLog();
    RunCycle();
    auto lines = TakeLog();
    int outcomeLines = 0;
    for (const auto& l : lines)
      for (const char* p : {"Latest Fetch", "Fetch throttled", "Fetch failed"})
        outcomeLines += l.rfind(p, 0) == 0;
    if (c.linePrefix) {
      bool found = false;
      for (const auto& l : lines) found |= l.rfind(c.linePrefix, 0) == 0;
      EXPECT_TRUE(found) << c.linePrefix;
    }
    // Exactly one line per outcome, whichever of the three it is; the failure with reason None
    // must give none of them.
    EXPECT_EQ(outcomeLines, c.linePrefix ? 1 : 0) << (c.linePrefix ? c.linePrefix : "other failure");
    EXPECT_TRUE(RemoteServicesManager::IsDoneRemote);
    EXPECT_EQ(CV_Data::GetIntData("num"), 3);
  }
}

TEST_F(ServicesRemoteManagerTest, AVariableDeclaredTwiceIsWrittenPerDeclarationAndReadByTheFirst) {
  Declare(R"([
    {"VariableName": "twice", "Type": 0, "DefaultValue": "5"},
    {"VariableName": "twice", "Type": 2, "DefaultValue": "abc"}
  ])");
  // Each declaration writes in turn under the same key: first the integer 7, then the text "7",
  // which replaces it.
  remote->script = {FakeRemoteConfigService::Served({}), FakeRemoteConfigService::Served({{"twice", "7"}})};
  RunCycle();
  EXPECT_EQ(StoreLines(TakeLog()), (std::vector<std::string>{
                                       "Remote Config fetch success! variable: twice, value: 7, type Number",
                                       "Remote Config fetch success! variable: twice, value: 7, type String",
                                   }));
  // the last write left text, which the first declaration's integer getter does not read
  EXPECT_EQ(PlayerPrefs::GetString("twice"), "7");
  EXPECT_EQ(CV_Data::GetIntData("twice"), 5);
  EXPECT_EQ(CV_Data::GetStringData("twice"), "7");
}

TEST_F(ServicesRemoteManagerTest, NumbersBeyondTheTypesRangeSaturate) {
  // 1e20 is far above the largest int, 1e300 far above the largest float; both are clamped to the
  // limit of the type instead of overflowing.
  remote->script = {FakeRemoteConfigService::Served({}),
                    FakeRemoteConfigService::Served({{"num", "1e20"}, {"neg", "-1e20"}, {"ratio", "1e300"}})};
  RunCycle();
  EXPECT_EQ(PlayerPrefs::GetInt("num"), 2147483647);
  EXPECT_EQ(PlayerPrefs::GetInt("neg"), -2147483647 - 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ratio"), std::numeric_limits<float>::max());
}

TEST_F(ServicesRemoteManagerTest, AnUnavailableServiceNeverFetchesAndEventsStayQueued) {
  // With dependencies missing the manager stops before its first fetch, so neither flag is set and
  // the success signal is not raised.
  remote->dependencyStatus = engine::DependencyStatus::UnavailableMissing;
  int ready = 0;
  RemoteServicesManager::onServicesInitSuccess.Add([&] { ++ready; });
  RunCycle();
  CorvaneSDK::SDKManager::AddTrackingEvent("ev_start_session");
  EXPECT_TRUE(remote->fetchCacheAges.empty());
  EXPECT_FALSE(RemoteServicesManager::IsReady);
  EXPECT_FALSE(RemoteServicesManager::IsDoneRemote);
  EXPECT_EQ(ready, 0);
  EXPECT_TRUE(analytics->events.empty());
  // An event added while the services are not ready waits in the list by name.
  EXPECT_EQ(RemoteServicesManager::listTempEvent(), std::vector<std::string>{"ev_start_session"});
  EXPECT_TRUE(Has(TakeLog(), "====> Corvane SDK: Could not resolve all dependencies: UnavailableMissing"));
}

TEST_F(ServicesRemoteManagerTest, WithoutDeclarationsTheStoreStepNeverCompletes) {
  std::filesystem::remove(assets / "RemoteConfig" / "RemoteConfigData.json");
  engine::Resources::UnloadUnusedAssets();
  remote->script = {FakeRemoteConfigService::Served({{"num", "3"}}),
                    FakeRemoteConfigService::Served({{"num", "3"}})};
  RunCycle();
  // The services themselves are usable, so IsReady is set; only the store step finds nothing to
  // write and leaves IsDoneRemote false.
  EXPECT_TRUE(RemoteServicesManager::IsReady);
  EXPECT_FALSE(RemoteServicesManager::IsDoneRemote);
  EXPECT_FALSE(PlayerPrefs::HasKey("num"));
  int notSet = 0;
  for (const auto& l : TakeLog()) notSet += l == "====> Corvane SDK: Remote Config not set";
  EXPECT_EQ(notSet, 2);  // when the manager starts, and at the store step
}

TEST_F(ServicesRemoteManagerTest, AnswersArrivingAfterTheManagerIsGoneAreDropped) {
  remote->holdCallbacks = true;
  RunCycle(3);
  // Makes sure an answer is still pending, or the release below would test nothing.
  ASSERT_GT(remote->heldCount(), 0u);
  engine::Node::Destroy(RemoteServicesManager::Instance()->node());
  Frames(1);
  // The held callback now runs without its manager and must change nothing.
  remote->CompleteHeld();
  Frames(3);
  EXPECT_FALSE(RemoteServicesManager::IsReady);
  EXPECT_EQ(RemoteServicesManager::Instance(), nullptr);  // quitting: nothing made anew
}

}  // namespace
