// The real program against local servers: remote configuration over HTTP
// (a good answer, an answer that is no JSON, a throttling 429), an
// analytics upload, and consent declined. Each case runs a scenario of
// tests/scenarios/services/ headless on a fresh data folder; the server
// on 127.0.0.1 sees what the game sent.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/services/loopback_server.h"
#include "engine/storage/atomic_file.h"

namespace fs = std::filesystem;

namespace {

// The server lives in the test process while the game runs as a child process, so the two share
// nothing but HTTP and the data folder. Handlers run on the server's threads, which is why the
// fields they touch are guarded by the mutex. A test sets the answers, calls Run, which blocks
// until the game has ended, and then inspects what the server counted and what the game left on
// disk.
class AppServicesScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    data = fs::temp_directory_path() / ("services_scenario_" + std::to_string(::getpid()));
    fs::remove_all(data);
    http.server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex);
      ++configGets;
      res.status = configStatus;
      if (configStatus == 429) res.set_header("Retry-After", "120");
      res.set_content(configBody, "application/json");
    });
    http.server.Post("/events", [this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard lock(mutex);
      // The records are appended one by one, so several uploads in one run add up in order of
      // arrival.
      for (auto& r : nlohmann::json::parse(req.body)) events.push_back(r);
    });
  }
  void TearDown() override { fs::remove_all(data); }

  // Runs one scenario with the given options; the exit code, and the output in *out.
  int Run(const std::string& scenario, const std::string& options, std::string* out) {
    fs::path shots = fs::path(SALON_BINARY).parent_path() / "shots" / ("services_" + scenario);
    // The options go in unquoted, so one string can carry a flag and its value. Sending stderr to
    // stdout puts the game's error messages into *out, which the tests print on failure.
    std::string cmd = std::string(SALON_BINARY) + " --headless --scenario " + SALON_SOURCE_DIR +
                      "/tests/scenarios/services/" + scenario + ".txt --out '" + shots.string() +
                      "' --data-dir '" + data.string() + "' --fresh-data --seed 1 " + options + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[1024];
    while (p && std::fgets(buf, sizeof buf, p)) *out += buf;
    int status = p ? ::pclose(p) : -1;
    // pclose gives a wait status, not an exit code, so it has to be unpacked. Whatever did not
    // exit normally becomes -1, which no real exit code (0 to 255) can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path data;
  LoopbackServer http;
  std::mutex mutex;
  int configStatus = 200;
  std::string configBody;
  int configGets = 0;
  std::vector<nlohmann::json> events;
};

TEST_F(AppServicesScenarioTest, RemoteConfigurationAnswersOverHttp) {
  struct Case {
    const char* scenario;
    int status;
    std::string body;
    int wantGets;  // two fetches per start, unless the first one was throttled
  };
  // The value of random_priority is JSON inside a string, hence the escaped quotes: the game
  // receives text and has to parse it a second time.
  const std::string good =
      R"({"home_new": 0, "gameplay_new": 0, "red_santa_default": false, "isvel_index": -1,
          "random_priority": "{\"listCharacterPriority\":[14,2,0]}"})";
  for (const Case& c : std::vector<Case>{
           {"remote_config_good", 200, good, 2},
           {"remote_config_malformed", 200, "{\"home_new\": 0, oops", 2},
           {"remote_config_throttled", 429, "", 1},
       }) {
    {
      // The lock ends with this block. Held across Run, it would block the /config handler while
      // the game waits for its answer.
      std::lock_guard lock(mutex);
      configStatus = c.status;
      configBody = c.body;
      configGets = 0;
    }
    std::string out;
    EXPECT_EQ(Run(c.scenario, "--remote-config " + http.Url("/config"), &out), 0) << c.scenario << "\n"
                                                                                  << out;
    std::lock_guard lock(mutex);
    EXPECT_EQ(configGets, c.wantGets) << c.scenario;
  }
}

TEST_F(AppServicesScenarioTest, AnalyticsEventsReachTheServer) {
  std::string out;
  EXPECT_EQ(Run("analytics_upload", "--analytics-url " + http.Url("/events"), &out), 0) << out;
  std::lock_guard lock(mutex);
  std::vector<std::string> names;
  std::set<std::string> ids;
  for (auto& e : events) {
    // Records of other types are left out of the names, but their ids still have to be unique.
    if (e.value("type", "") == "event") names.push_back(e["name"]);
    EXPECT_TRUE(ids.insert(e["id"].get<std::string>()).second) << "sent twice: " << e.dump();
  }
  for (const char* want : {"ev_user_first_open", "ev_start_session"})
    EXPECT_NE(std::find(names.begin(), names.end(), want), names.end()) << want;
  // everything in the outbox was acknowledged
  auto acked = engine::ReadFileBytes((data / "analytics.jsonl.acked").string());
  ASSERT_TRUE(acked);
  // The .acked file holds a decimal byte count. When it equals the length of the event log, no
  // record is left waiting to be sent.
  EXPECT_EQ(std::stoull(std::string(acked->begin(), acked->end())), fs::file_size(data / "analytics.jsonl"));
}

TEST_F(AppServicesScenarioTest, ConsentDeclinedIsStoredAndStartUpGoesOn) {
  std::string out;
  EXPECT_EQ(Run("consent_declined", "--setting consentRegion=eea", &out), 0) << out;
  auto stored = engine::ReadFileBytes((data / "consent.json").string());
  ASSERT_TRUE(stored);
  // The whole object is compared, so an extra key fails as well as a wrong answer.
  EXPECT_EQ(nlohmann::json::parse(stored->begin(), stored->end()), nlohmann::json({{"agreed", false}}));
}

}  // namespace
