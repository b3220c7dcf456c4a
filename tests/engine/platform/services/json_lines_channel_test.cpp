#include "engine/platform/services/json_lines_channel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/platform/debug_log.h"
#include "engine/platform/services/desktop_analytics_service.h"
#include "engine/platform/services/desktop_attribution_service.h"
#include "loopback_server.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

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
  size_t Posts() {
    std::lock_guard lock(mutex);
    return bodies.size();
  }

  fs::path dir;
  JsonLinesChannelConfig config;
  LoopbackServer http;
  std::mutex mutex;
  bool failing = false;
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
  EXPECT_EQ(bodies[0], nlohmann::json::parse(R"([{"n":0},{"n":1}])"));
  EXPECT_EQ(bodies[1], nlohmann::json::parse(R"([{"n":2}])"));
  auto lines = FileLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]["n"], 2);
}

TEST_F(PlatformJsonLinesChannelTest, AFailedUploadIsTriedAgainInOrder) {
  config.uploadUrl = http.Url("/up");
  config.batchSize = 1;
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
  ASSERT_EQ(Posts(), 1u);
  EXPECT_EQ(bodies[0], nlohmann::json::parse(R"([{"n":0},{"n":1}])"));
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
