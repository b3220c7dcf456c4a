// Asset files with a member of the wrong type: each loader logs it and keeps
// a neutral value for that member instead of stopping the game.
#include <string>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine_fixture.h"
#include "home/portrait_builder.h"
#include "kit/audio_manager.h"
#include "styling/customer_builder.h"

using namespace engine;

namespace {

// Keeps log lines off the console and collects them, because these tests judge a loader by what it
// logs as well as by what it returns. TearDown ends the capture and restores the echo before the
// base class shuts the engine down, so later tests log as usual.
class AssetTypesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Debug::SetEcho(false);
    Debug::BeginCapture();
  }
  void TearDown() override {
    Debug::EndCapture();
    Debug::SetEcho(true);
    EngineTest::TearDown();
  }
  std::vector<std::string> Lines() { return Debug::CapturedTexts(); }
};

// A wrong member costs only itself: in the third row the bad "back" falls back to its default
// while the name "Mai" survives. Even a document that is no object at all yields a usable plain
// look.
TEST_F(AssetTypesTest, CustomerCardKeepsDefaultsForMembersOfTheWrongType) {
  struct Case {
    const char* json;
    std::string name, back, clothes;
    float neckDrop;
    // Compared as the beginning of the first logged line, so a row may leave out the end of the
    // message.
    const char* line;  // empty: nothing logged
  };
  // The default back picture for customer 0, whose folder counts from 1.
  const std::string back = "Head/char1/portraitBack";
  // In the first row the face at y 3 and the clothes at y 0.5 lie 2.5 apart, and a drop of 250 is
  // expected; the rows without two usable positions expect the default 370. The 1e300 is valid
  // JSON but far beyond the range of a float, so that position is refused like a malformed list.
  const Case cases[] = {
      {R"({"name": "Mai", "clothes": {"sprite": "C/1", "position": [0, 0.5]}, "face": {"position": [0, 3]}})",
       "Mai", back, "C/1", 250, ""},
      {R"({"name": 5})", "", back, "", 370, "C1: \"name\" should be text, not number; the default is used"},
      {R"({"name": "Mai", "portrait": {"back": ["x"]}})", "Mai", back, "", 370,
       "C1: \"back\" should be text, not array; the default is used"},
      {R"({"portrait": "plain"})", "", back, "", 370, "C1: \"portrait\" should be an object, not string"},
      {R"({"clothes": {"sprite": 3, "position": [0, "low"]}})", "", back, "", 370,
       "C1: \"sprite\" should be text, not number"},
      {R"({"clothes": {"position": [0, 1e300]}})", "", back, "", 370,
       "C1: \"position\" should be a list of 2"},
      {R"(["not", "a", "record"])", "", back, "", 370, "C1 is not a customer record; portrait left plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Begun anew for each card, because the checks below take the first captured line to be this
    // card's own.
    Debug::BeginCapture();
    CustomerLook look = ParseCustomerLook(c.json, 0, "C1");
    EXPECT_EQ(look.name, c.name);
    EXPECT_EQ(look.back, c.back);
    EXPECT_EQ(look.clothes, c.clothes);
    EXPECT_FLOAT_EQ(look.neckDrop, c.neckDrop);
    auto lines = Lines();
    if (*c.line == 0) {
      EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    } else {
      // Stops the test here when nothing was logged, since lines[0] below needs at least one
      // entry.
      ASSERT_FALSE(lines.empty());
      // rfind with start 0 can match only at the very beginning, so 0 means the line starts with
      // the expected text.
      EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
    }
  }
}

// The first row keeps its good pitch of 1.5 while the text volume falls back to 1 and the numeric
// loop to false. The second row loses its name and is dropped, so "Win" ends up at index 1. The
// folder is cut from the clip: "Sounds/tap" becomes "tap".
TEST_F(AssetTypesTest, SoundTableRowsWithWrongTypesKeepDefaultsOrAreSkipped) {
  auto sounds = AudioManager::ParseSoundTable(
      R"([{"name": "Tap", "clip": "Sounds/tap", "volume": "loud", "pitch": 1.5, "loop": 1},
          {"name": 7, "clip": "Sounds/seven"},
          {"name": "Win", "clip": "win", "volume": 0.25, "loop": true}])",
      "Sounds/SoundTable");
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].name, "Tap");
  EXPECT_EQ(sounds[0].clipName, "tap");
  EXPECT_FLOAT_EQ(sounds[0].volumn, 1);
  EXPECT_FLOAT_EQ(sounds[0].pitch, 1.5f);
  EXPECT_FALSE(sounds[0].loop);
  EXPECT_EQ(sounds[1].name, "Win");
  EXPECT_FLOAT_EQ(sounds[1].volumn, 0.25f);
  EXPECT_TRUE(sounds[1].loop);
  // The whole list is compared, which fixes the order of the messages and rules out extra ones.
  // The nameless row logs twice: once for the wrong type and once for being skipped.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{
                "Sounds/SoundTable: \"volume\" should be a finite number, not string; the default is used",
                "Sounds/SoundTable: \"loop\" should be true or false, not number; the default is used",
                "Sounds/SoundTable: \"name\" should be text, not number; the default is used",
                "Sounds/SoundTable: skipped a row without name and clip"}));
}

// Stricter than the customer card: one wrong type, at the top or inside a nested part, refuses the
// whole file with a null result instead of a half-built customer.
TEST_F(AssetTypesTest, CustomerBuilderRefusesAFileWithAWrongTypeAndBuildsNothing) {
  const char* cases[] = {
      R"({"format": "1"})",
      R"({"format": 1, "head": {"minAngle": "wide"}})",
      R"({"format": 1, "face": {"sprite": 12}})",
  };
  for (const char* json : cases) {
    SCOPED_TRACE(json);
    Debug::BeginCapture();
    EXPECT_EQ(BuildCustomerFromText(json, "Character/Character 1", nullptr), nullptr);
    auto lines = Lines();
    bool named = false;
    // One line naming the customer file is enough; its position and the rest of its wording are
    // left open.
    for (const auto& l : lines) named |= l.find("Customer data Character/Character 1") != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(lines);
  }
}

}  // namespace
