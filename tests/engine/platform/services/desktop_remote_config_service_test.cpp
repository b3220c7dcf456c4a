/*
 * Checks the desktop remote config service from fetch to stored values. A fetch gets a JSON object
 * from an embedded asset or, when config.url is set, over HTTP; activation then makes it the set
 * that GetValue reads and keeps it in a store file for later runs. Results come through callbacks,
 * so the Fetch and Activate helpers wait for them and hand back plain values. A second fixture
 * adds a local server with good, busy and broken answers.
 */
#include "engine/platform/services/desktop_remote_config_service.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/resources/resources.h"
#include "engine_fixture.h"
#include "loopback_server.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One member for each kind of value. The nested object is expected back as compact JSON text, and
// the null is expected to count as no value.
constexpr const char* kServed =
    R"({"num": 2.9, "flag": true, "text": "2,5,10", "doc": {"a": [1, 2]}, "gone": null})";

class PlatformRemoteConfigTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("remote_config_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "RemoteConfig");
    // The temporary stream is closed at the end of this statement, so the asset is complete on
    // disk before Resources is pointed at the directory.
    std::ofstream(dir / "RemoteConfig" / "RemoteConfigServed.json") << kServed;
    // The resource root is shared by the whole process, so TearDown has to put the old one back.
    _savedRoot = Resources::root();
    Resources::SetRoot(dir.string());
    Application::Reset();
    config.storePath = (dir / "active.json").string();
    config.localDelaySeconds = 0.01;
    config.timeoutSeconds = 2;
    Debug::SetEcho(false);
  }
  void TearDown() override {
    Debug::SetEcho(true);
    // Tests that begin a capture leave ending it to this line, which also runs when a failed
    // ASSERT ends a test early.
    Debug::EndCapture();
    // Undoes the reachability that the offline test sets.
    Application::Reset();
    Resources::SetRoot(_savedRoot);
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  /// Fetches and waits for the answer (real time, bounded).
  static FetchInfo Fetch(DesktopRemoteConfigService& s, double cacheAge = 0) {
    // Atomic, so that the callback may run on another thread while this one polls.
    std::atomic<bool> done = false;
    s.FetchAsync(cacheAge, [&] { done = true; });
    // EXPECT rather than ASSERT, since ASSERT needs a function that returns void.
    EXPECT_TRUE(WaitFor([&] { return done.load(); }));
    return s.Info();
  }
  static bool Activate(DesktopRemoteConfigService& s) {
    // -1 means not answered yet. A plain bool starting as false could not tell "nothing changed"
    // from "still waiting".
    std::atomic<int> changed = -1;
    s.ActivateAsync([&](bool c) { changed = c ? 1 : 0; });
    EXPECT_TRUE(WaitFor([&] { return changed.load() >= 0; }));
    return changed == 1;
  }

  fs::path dir;
  RemoteConfigServiceConfig config;

 private:
  std::string _savedRoot;
};

TEST_F(PlatformRemoteConfigTest, TheEmbeddedValuesAreServedAfterFetchAndActivation) {
  DesktopRemoteConfigService s(config);
  std::atomic<int> status = -1;
  s.CheckAndFixDependenciesAsync([&](DependencyStatus d) { status = static_cast<int>(d); });
  ASSERT_TRUE(WaitFor([&] { return status.load() >= 0; }));
  EXPECT_EQ(status, static_cast<int>(DependencyStatus::Available));

  EXPECT_EQ(s.Info().lastFetchStatus, LastFetchStatus::NoFetchYet);
  FetchInfo info = Fetch(s);
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
  EXPECT_GT(info.fetchTime.time_since_epoch().count(), 0);
  EXPECT_FALSE(s.GetValue("num").hasValue());  // fetched, not yet active
  EXPECT_TRUE(Activate(s));
  EXPECT_DOUBLE_EQ(s.GetValue("num").NumberValue(), 2.9);
  EXPECT_TRUE(s.GetValue("flag").BooleanValue());
  EXPECT_EQ(s.GetValue("text").StringValue(), "2,5,10");
  EXPECT_EQ(s.GetValue("doc").StringValue(), R"({"a":[1,2]})");
  EXPECT_FALSE(s.GetValue("gone").hasValue());
  EXPECT_FALSE(s.GetValue("never").hasValue());
  EXPECT_FALSE(Activate(s));  // nothing new fetched
}

TEST_F(PlatformRemoteConfigTest, AnOfflineRunKeepsTheLastActivatedValues) {
  {
    // Fetches, activates and is destroyed before the next service is built, so what that one knows
    // at its start comes from the store file.
    DesktopRemoteConfigService first(config);
    Fetch(first);
    Activate(first);
  }
  // The embedded asset is not served either while the machine counts as offline, so the fetch
  // below fails and the values already active stay.
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  DesktopRemoteConfigService later(config);
  EXPECT_DOUBLE_EQ(later.GetValue("num").NumberValue(), 2.9);  // from the earlier run at once
  FetchInfo info = Fetch(later);
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
  EXPECT_FALSE(Activate(later));
  EXPECT_EQ(later.GetValue("text").StringValue(), "2,5,10");
}

TEST_F(PlatformRemoteConfigTest, ADamagedStoreIsKeptAsideAndTheServiceStartsEmpty) {
  std::ofstream(config.storePath) << "{not json";
  // Started before the service is built, because the damaged store is found and logged during
  // construction.
  Debug::BeginCapture();
  DesktopRemoteConfigService s(config);
  EXPECT_FALSE(s.GetValue("num").hasValue());
  EXPECT_TRUE(fs::exists(config.storePath + ".damaged"));
  // ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(Debug::CapturedTexts().size(), 1u);
  EXPECT_NE(Debug::CapturedTexts()[0].find("is damaged"), std::string::npos);
}

TEST_F(PlatformRemoteConfigTest, AMissingServedAssetIsAFailedFetch) {
  fs::remove(dir / "RemoteConfig" / "RemoteConfigServed.json");
  // Drops a copy of the asset that may still be loaded and would hide that the file is gone.
  Resources::UnloadUnusedAssets();
  DesktopRemoteConfigService s(config);
  EXPECT_EQ(Fetch(s).lastFetchFailureReason, FetchFailureReason::Error);
}

TEST_F(PlatformRemoteConfigTest, AStoreThatCannotBeWrittenMakesTheServiceUnavailable) {
  // A directory cannot be made below a regular file, so the store path fails for any user, even
  // one whom file permissions would not stop.
  std::ofstream(dir / "plain_file") << "x";
  config.storePath = (dir / "plain_file" / "sub" / "active.json").string();
  DesktopRemoteConfigService s(config);
  std::atomic<int> status = -1;
  s.CheckAndFixDependenciesAsync([&](DependencyStatus d) { status = static_cast<int>(d); });
  ASSERT_TRUE(WaitFor([&] { return status.load() >= 0; }));
  EXPECT_EQ(status, static_cast<int>(DependencyStatus::UnavailablePermission));
}

class PlatformRemoteConfigHttpTest : public PlatformRemoteConfigTest {
 protected:
  void SetUp() override {
    PlatformRemoteConfigTest::SetUp();
    http.server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      ++configHits;
      res.set_content(R"({"home_new": 0, "rating_popup": false})", "application/json");
    });
    http.server.Get("/busy", [this](const httplib::Request&, httplib::Response& res) {
      ++busyHits;
      // With this status and a Retry-After of 120 seconds, the service has to report throttling
      // instead of a plain error.
      res.status = 429;
      res.set_header("Retry-After", "120");
    });
    http.server.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    http.server.Get("/notjson", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
  }
  LoopbackServer http;
  // The server answers on a thread other than the test's, so the hit counters are atomic.
  std::atomic<int> configHits = 0;
  std::atomic<int> busyHits = 0;
};

TEST_F(PlatformRemoteConfigHttpTest, TheServedObjectIsFetchedOverHttp) {
  config.url = http.Url("/config");
  DesktopRemoteConfigService s(config);
  EXPECT_EQ(Fetch(s).lastFetchStatus, LastFetchStatus::Success);
  Activate(s);
  EXPECT_EQ(s.GetValue("home_new").NumberValue(), 0);
  // Zero is a real value; hasValue is what tells it from a missing key, for which NumberValue
  // alone says too little.
  EXPECT_TRUE(s.GetValue("home_new").hasValue());
  EXPECT_FALSE(s.GetValue("rating_popup").BooleanValue());
  // a fetch young enough for the asked cache age does not ask the server
  EXPECT_EQ(Fetch(s, 3600).lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(configHits, 1);
  // An allowed age of zero rules out the earlier result, so the server is asked a second time.
  Fetch(s, 0);
  EXPECT_EQ(configHits, 2);
}

TEST_F(PlatformRemoteConfigHttpTest, BadAnswersAreFailedFetchesThatKeepTheActiveValues) {
  {
    // Leaves an activated set in the store file, which each service in the loop below loads when
    // it is built.
    config.url = http.Url("/config");
    DesktopRemoteConfigService s(config);
    Fetch(s);
    Activate(s);
  }
  struct Case {
    std::string url;
    FetchFailureReason reason;
  };
  // In order: a 500 answer, a body that is not JSON, a path without a handler (404), a scheme
  // other than http, and a port where no server is expected to listen.
  const Case cases[] = {{http.Url("/broken"), FetchFailureReason::Error},
                        {http.Url("/notjson"), FetchFailureReason::Error},
                        {http.Url("/missing"), FetchFailureReason::Error},
                        {"ftp://127.0.0.1/config", FetchFailureReason::Error},
                        {"http://127.0.0.1:1/config", FetchFailureReason::Error}};
  Debug::BeginCapture();
  for (const Case& c : cases) {
    config.url = c.url;
    DesktopRemoteConfigService s(config);
    FetchInfo info = Fetch(s);
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure) << c.url;
    EXPECT_EQ(info.lastFetchFailureReason, c.reason) << c.url;
    EXPECT_FALSE(Activate(s)) << c.url;
    // The value comes from the first service's activation, so a failed fetch has neither cleared
    // nor replaced the stored set.
    EXPECT_TRUE(s.GetValue("home_new").hasValue()) << c.url;
  }
  EXPECT_EQ(Debug::CapturedTexts().size(), std::size(cases));  // one reason line each
}

TEST_F(PlatformRemoteConfigHttpTest, AThrottledServerIsNotAskedAgainBeforeTheEnd) {
  config.url = http.Url("/busy");
  DesktopRemoteConfigService s(config);
  // Read before the fetch, so the 120 seconds are measured from slightly earlier than the answer.
  // The cast below cuts to whole seconds, and the bounds leave one second on either side.
  auto before = std::chrono::system_clock::now();
  FetchInfo info = Fetch(s);
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
  auto wait = std::chrono::duration_cast<std::chrono::seconds>(info.throttledEndTime - before).count();
  EXPECT_GE(wait, 119);
  EXPECT_LE(wait, 121);
  // Still before the end time, so this fetch is refused from what the service remembers, and the
  // hit count stays at 1.
  EXPECT_EQ(Fetch(s).lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(busyHits, 1);
}

}  // namespace
