/*
 * Feeds a table of addresses to Application::OpenURL with a recording opener installed, then
 * compares both the returned flag and the recorded list, so a refused address must return false
 * and also leave no trace.
 */
#include <memory>

#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services/recording_url_opener.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class PlatformUrlTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Debug::SetEcho(false);
    Application::SetUrlOpener(opener);
  }
  void TearDown() override {
    Debug::SetEcho(true);
    Application::Reset();
    EngineTest::TearDown();
  }
  std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
};

TEST_F(PlatformUrlTest, OnlyWebLinksReachTheOpener) {
  struct Case {
    const char* url;
    bool passes;
  };
  // The scheme matches in either letter case, a host must follow it, and a space or line break
  // refuses the whole address.
  const Case cases[] = {
      {"https://store.example.com/apps/glossmere?id=com.studio.glossmere", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=com.studio.glossmere", false},
      {"/usr/bin/xterm", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {" https://example.com", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(Application::OpenURL(c.url), c.passes) << c.url;
    if (c.passes) expected.push_back(c.url);
  }
  EXPECT_EQ(opener->opened, expected);
  opener->succeed = false;
  EXPECT_FALSE(Application::OpenURL("https://example.com")) << "the opener's own failure comes back";
}

}  // namespace
