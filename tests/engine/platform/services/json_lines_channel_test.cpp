#include "engine/platform/services/internal/json_lines_channel.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <numeric>

#include "engine/platform/debug_log.h"
#include "engine/platform/services/desktop_analytics_service.h"
#include "engine/platform/services/desktop_attribution_service.h"
#include "loopback_server.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The test's child program, started with its arguments; killed at the latest when the test ends,
/// so a failed test never leaves it holding the test's output open.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> args) {
    args.insert(args.begin(), SALON_JSON_LINES_CHILD);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) _pid = -1;
  }
  ~ChildProcess() { Kill(); }
  bool Started() const { return _pid > 0; }
  void Kill() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    Wait();
  }
  /// The exit code, or -1 when it did not exit on its own.
  int Wait() {
    int status = 0;
    if (_pid <= 0 || ::waitpid(_pid, &status, 0) != _pid) return -1;
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t _pid = -1;
};

class PlatformJsonLinesChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("channel_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    config.filePath = (dir / "events.jsonl").string();
    config.timeoutSeconds = 2;
    http.server.Post("/up", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      if (failing) {
        ++failures;
        res.status = 503;
        return;
      }
      bodies.push_back(nlohmann::json::parse(req.body));
    });
    Debug::SetEcho(false);
  }
  void TearDown() override {
    Debug::SetEcho(true);
    Debug::EndCapture();
    fs::remove_all(dir);
  }
  std::vector<nlohmann::ordered_json> FileLines() const {
    std::ifstream f(config.filePath);
    std::vector<nlohmann::ordered_json> out;
    for (std::string line; std::getline(f, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
  }
  static std::vector<int> Numbers(const nlohmann::json& body) {
    std::vector<int> out;
    for (auto& r : body) out.push_back(r["n"].get<int>());
    return out;
  }
  size_t Posts() {
    std::lock_guard lock(mutex);
    return bodies.size();
  }

  fs::path dir;
  JsonLinesChannelConfig config;
  LoopbackServer http;
  std::mutex mutex;
  bool failing = false;
  std::atomic<int> failures{0};
  std::vector<nlohmann::json> bodies;
};

TEST_F(PlatformJsonLinesChannelTest, RecordsGoToTheFileAndFullBatchesToTheServer) {
  config.uploadUrl = http.Url("/up");
  config.batchSize = 2;
  {
    JsonLinesChannel channel(config);
    for (int i = 0; i < 3; ++i) channel.Add({{"n", i}});
    ASSERT_TRUE(WaitFor([&] { return Posts() == 1; }));
  }  // closing sends the rest
  ASSERT_EQ(Posts(), 2u);
  EXPECT_EQ(Numbers(bodies[0]), (std::vector<int>{0, 1}));
  EXPECT_EQ(Numbers(bodies[1]), (std::vector<int>{2}));
  auto lines = FileLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]["n"], 2);
  EXPECT_EQ(lines[2]["id"].get<std::string>(),
            bodies[1][0]["id"].get<std::string>());  // the file and the post carry one id
}

TEST_F(PlatformJsonLinesChannelTest, APartBatchLeavesOnItsOwnOnceItsOldestRecordHasWaited) {
  config.uploadUrl = http.Url("/up");
  config.batchSize = 100;
  config.maxBatchAgeSeconds = 0.2;
  JsonLinesChannel channel(config);
  channel.Add({{"n", 0}});
  // no further record and no close: the worker's own timer sends it
  ASSERT_TRUE(WaitFor([&] { return Posts() == 1; }, 5));
  EXPECT_EQ(Numbers(bodies[0]), std::vector<int>{0});
}

TEST_F(PlatformJsonLinesChannelTest, AFailedUploadIsTriedAgainInOrder) {
  config.uploadUrl = http.Url("/up");
  config.batchSize = 1;
  config.retrySeconds = 0.1;
  failing = true;
  Debug::BeginCapture();
  JsonLinesChannel channel(config);
  channel.Add({{"n", 0}});
  ASSERT_TRUE(WaitFor([&] { return !Debug::CapturedTexts().empty(); }));
  EXPECT_EQ(Debug::CapturedTexts()[0].rfind(
                "Event upload to " + http.Url("/up") + " failed (HTTP 503); 1 events", 0),
            0u);
  {
    std::lock_guard lock(mutex);
    failing = false;
  }
  channel.Add({{"n", 1}});
  ASSERT_TRUE(WaitFor([&] { return channel.uploadedCount() == 2; }));
  std::vector<int> all;
  for (auto& b : bodies)
    for (int n : Numbers(b)) all.push_back(n);
  EXPECT_EQ(all, (std::vector<int>{0, 1}));
}

TEST_F(PlatformJsonLinesChannelTest, WhatAFailingServerNeverTookGoesOutAtTheNextStart) {
  config.uploadUrl = http.Url("/up");
  config.batchSize = 2;
  config.retrySeconds = 60;
  failing = true;
  {
    JsonLinesChannel channel(config);
    for (int i = 0; i < 3; ++i) channel.Add({{"n", i}});
    ASSERT_TRUE(WaitFor([&] { return Posts() == 0 && failures > 0; }));
  }  // closed while the server fails: nothing is dropped
  {
    std::lock_guard lock(mutex);
    failing = false;
  }
  JsonLinesChannel next(config);
  next.Add({{"n", 3}});
  next.Flush();
  ASSERT_TRUE(WaitFor([&] { return next.uploadedCount() == 4; }));
  std::vector<int> all;
  for (auto& b : bodies)
    for (int n : Numbers(b)) all.push_back(n);
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(PlatformJsonLinesChannelTest, AChildKilledWhileUploadingLosesNoEventAtTheNextStart) {
  // the server holds the first post open; the child is killed while it waits for the answer
  std::atomic<bool> holding{false}, release{false};
  http.server.Post("/slow", [&](const httplib::Request& req, httplib::Response&) {
    {
      std::lock_guard lock(mutex);
      bodies.push_back(nlohmann::json::parse(req.body));
    }
    if (!holding.exchange(true)) WaitFor([&] { return release.load(); }, 10);
  });
  config.uploadUrl = http.Url("/slow");
  config.batchSize = 5;
  ChildProcess child({"upload", config.filePath, config.uploadUrl, "5", "23"});
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(WaitFor([&] { return holding.load(); }));
  child.Kill();
  release = true;

  // the next start: everything never acknowledged goes out
  {
    JsonLinesChannel next(config);
    next.Flush();
    ASSERT_TRUE(WaitFor([&] { return next.uploadedCount() >= 23; }));
  }
  std::map<std::string, int> copies;  // id -> posts that carried it
  std::vector<int> delivered;         // numbers in order, each id once (the server keeps the first copy)
  for (auto& b : bodies)
    for (auto& r : b)
      if (copies[r["id"].get<std::string>()]++ == 0) delivered.push_back(r["n"].get<int>());
  std::vector<int> want(23);
  std::iota(want.begin(), want.end(), 0);
  EXPECT_EQ(delivered, want);
  for (const auto& line : FileLines()) EXPECT_EQ(copies.count(line["id"].get<std::string>()), 1u);
  // only the batch that was in flight at the kill went twice, under the same ids
  for (auto& r : bodies[0]) EXPECT_EQ(copies[r["id"].get<std::string>()], 2);
  int twice = 0;
  for (auto& [id, n] : copies) twice += n > 1 ? 1 : 0;
  EXPECT_EQ(twice, 5);
}

TEST_F(PlatformJsonLinesChannelTest, AfterAFailedWriteTheNextRecordStartsOnAFreshLine) {
  // a full disk, as a file size limit: the second record is cut short, the third cannot be written
  ChildProcess child({"cut-write", config.filePath});
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.Wait(), 0) << "the failed write was not said, once";
  std::ifstream f(config.filePath);
  std::vector<std::string> lines;
  for (std::string line; std::getline(f, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["n"], 0);
  EXPECT_FALSE(nlohmann::json::accept(lines[1]));  // the cut record, alone on its line
  EXPECT_EQ(lines[1].size(), 30u);
  EXPECT_EQ(nlohmann::json::parse(lines[2])["n"], 3);

  // a line cut by a kill in an earlier run: the next run starts a fresh one
  { std::ofstream(config.filePath, std::ios::app) << R"({"n":4,"pa)"; }
  {
    JsonLinesChannel again(config);
    again.Add({{"n", 5}});
  }
  std::ifstream g(config.filePath);
  std::string last, line;
  while (std::getline(g, line)) last = line;
  EXPECT_EQ(nlohmann::json::parse(last)["n"], 5);
}

TEST_F(PlatformJsonLinesChannelTest, AnalyticsLinesCarryTheParametersInTheirOrder) {
  {
    DesktopAnalyticsService analytics(config);
    analytics.Start();
    analytics.LogEvent("level_end",
                       {{"level", 3LL}, {"accumulate_revenue", 0.5}, {"result", std::string("win")}});
  }
  auto lines = FileLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["type"], "start");
  EXPECT_EQ(lines[1]["name"], "level_end");
  EXPECT_EQ(lines[1]["session"], 1);
  EXPECT_EQ(lines[1]["params"].dump(), R"({"level":3,"accumulate_revenue":0.5,"result":"win"})");
}

TEST_F(PlatformJsonLinesChannelTest, AttributionRevenueNeedsItsReportingStarted) {
  Debug::BeginCapture();
  {
    DesktopAttributionService af(config);
    AdRevenueRecord r{"House", "custom", 0.25, "USD", {{"ad_unit", "A"}}};
    af.LogAdRevenue(r);  // too early: said, not recorded
    af.StartAdRevenueReporting();
    af.LogAdRevenue(r);
    af.SendEvent("af_hairstyle_completed", {{"level", "15"}});
  }
  auto lines = FileLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["type"], "adRevenue");
  EXPECT_EQ(lines[0]["revenue"], 0.25);
  EXPECT_EQ(lines[1]["values"]["level"], "15");
  EXPECT_EQ(Debug::CapturedTexts().size(), 1u);
}

}  // namespace
