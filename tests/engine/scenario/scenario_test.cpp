/*
 * Checks the script language for scenarios and the runner that plays it. Text goes through
 * ParseScenario, which gives either steps or one error naming a line; the steps go to a
 * ScenarioRunner, whose Tick is called once per frame until it returns false. What the steps do is
 * read back from the shared Input and Clock, and unmet expectations from the runner's list of
 * failures.
 */
#include "engine/scenario/scenario.h"

#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/screen.h"
#include "engine/scenario/scenario_runner.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

TEST(ScenarioParse, GoodLinesParseAndTheFirstBadLineIsNamed) {
  auto ok = ParseScenario(
      "# boot\n\nwait 10\nwait 3f\ntap 540 1700\ntap @Canvas/HomeUI/btnSetting\n"
      "press 1 2\nmove 3 4 0.5\nmove 3 4\nrelease\ndrag 900 1750 200 1750 0.3\n"
      "shot home.png\nexpect pref TotalHeart 57\nexpect node Canvas/Home active\n"
      "expect log Save not found!!\n");
  EXPECT_EQ(ok.error, "");
  // The text has 15 lines; the comment and the blank one give no step, which leaves 13.
  ASSERT_EQ(ok.steps.size(), 13u);
  // Everything after "expect log" is kept as one string, spaces and punctuation included.
  EXPECT_EQ(ok.steps.back().rest, "Save not found!!");
  EXPECT_EQ(ok.steps[0].line, 3);
  struct Bad {
    std::string text;
    std::string error;
  };
  // At 60 frames a second both limits are the same length: 600 * 60 = 36000.
  const std::string waitRule = "wait takes one duration (0 to 600 seconds, or 0f to 36000f frames)";
  const std::string clockRule = "set clock YYYY-MM-DD HH:MM (a real date and time)";
  // 4294967297 is 2^32 + 1, which cut to 32 bits would become 1 and pass as a wait of one frame.
  // NaN compares false with everything, so a check for "below 0 or above 600" alone would let it
  // through. With no step to point at, the error names the last line read: 0 for empty text, 2 for
  // a comment and a blank line. 2026 is not a leap year, so its 29 February is refused.
  for (Bad b : {Bad{"wait\n", "line 1: " + waitRule},
                // waits that would never end, or wrap
                Bad{"wait nan\n", "line 1: " + waitRule}, Bad{"wait 1\nwait 1e308\n", "line 2: " + waitRule},
                Bad{"wait inf\n", "line 1: " + waitRule}, Bad{"wait -1\n", "line 1: " + waitRule},
                Bad{"wait 601\n", "line 1: " + waitRule}, Bad{"wait 4294967297f\n", "line 1: " + waitRule},
                Bad{"wait 36001f\n", "line 1: " + waitRule}, Bad{"wait -5f\n", "line 1: " + waitRule},
                Bad{"move 3 4 1e308\n",
                    "line 1: move takes x y [seconds] (0 to 600 seconds, or 0f to 36000f frames)"},
                Bad{"tap nan 5\n", "line 1: tap takes x y or @node/path"},
                // nothing to run
                Bad{"", "line 0: the scenario has no steps"},
                Bad{"# only words\n\n", "line 2: the scenario has no steps"},
                Bad{"wait 1\ntap 5\n", "line 2: tap takes x y or @node/path"},
                Bad{"jump 1 2\n", "line 1: unknown step 'jump'"},
                Bad{"shot ../x.png\n", "line 1: shot takes a plain file name ending in .png"},
                Bad{"expect node A sleeping\n", "line 1: expect node PATH active|inactive|exists|missing"},
                Bad{"drag 1 2 3 4\n",
                    "line 1: drag takes x1 y1 x2 y2 seconds (0 to 600 seconds, or 0f to 36000f frames)"},
                // dates that are not on the calendar, or not in the one form
                Bad{"set clock 2026-02-29 10:00\n", "line 1: " + clockRule},
                Bad{"set clock 2026-04-31 10:00\n", "line 1: " + clockRule},
                Bad{"set clock 2026-3-5 10:00\n", "line 1: " + clockRule},
                Bad{"set clock 2026-03-05 24:00\n", "line 1: " + clockRule},
                Bad{"set clock 2026-03-05 9:30\n", "line 1: " + clockRule},
                Bad{"set clock 2026-03-05\n", "line 1: " + clockRule},
                Bad{"set clock 1969-12-31 10:00\n", "line 1: " + clockRule},
                Bad{"set time 5\n", "line 1: set pref KEY WHOLE-NUMBER or set clock YYYY-MM-DD HH:MM"}}) {
    auto r = ParseScenario(b.text);
    EXPECT_EQ(r.error, b.error) << b.text;
    // One bad line discards the whole script, so the good "wait 1" ahead of a bad tap is not
    // returned either.
    EXPECT_TRUE(r.steps.empty());
  }
}

class ScenarioRunnerTest : public EngineTest {};

TEST_F(ScenarioRunnerTest, TapsWaitsAndExpectsRunFrameByFrame) {
  // On this screen the script's 540 960 arrives as 270 480, half in each direction, so script
  // positions are scaled to the screen and are not raw pixels.
  Screen::SetSize(540, 960);
  Node::Create("Root");
  auto parsed = ParseScenario("tap 540 960\nwait 0.5\nexpect node Root active\nexpect node Gone exists\n");
  ASSERT_EQ(parsed.error, "");
  ScenarioRunner run(parsed.steps, "/tmp", nullptr, nullptr);
  int frames = 0;
  bool sawDown = false, sawUp = false;
  while (true) {
    // The frame comes before Tick, so input sent by one Tick is looked at after the following
    // frame.
    Frames(1);
    sawDown |= Input::GetMouseButtonDown(0);
    sawUp |= Input::GetMouseButtonUp(0);
    if (Input::GetMouseButtonDown(0)) {
      EXPECT_EQ(Input::mousePosition(), (Vector2{270, 480}));
    }
    if (!run.Tick()) break;
    // Keeps a runner that never finishes from hanging the test.
    ASSERT_LT(++frames, 200);
  }
  EXPECT_TRUE(sawDown);
  EXPECT_TRUE(sawUp);
  EXPECT_GE(frames, 30);  // half a second of 1/60 frames
  ASSERT_EQ(run.failures().size(), 1u);
  EXPECT_EQ(run.failures()[0], "line 4: node Gone: expected exists");
}

TEST_F(ScenarioRunnerTest, SetClockGivesTheLocalClockThatTimeRunningOnWithGameTime) {
  auto parsed = ParseScenario("set clock 2028-02-29 23:59\nwait 2\nset clock 2026-12-31 23:59\nwait 61\n");
  ASSERT_EQ(parsed.error, "");
  ScenarioRunner run(parsed.steps, "/tmp", nullptr, nullptr);
  std::vector<std::string> seen;
  std::string last;
  for (int frames = 0; run.Tick(); ++frames) {
    // The two waits take 63 seconds, about 3780 frames at 1/60, so 5000 leaves room without
    // letting the loop run forever.
    ASSERT_LT(frames, 5000);
    Frames(1);
    const std::string now = Clock::Now().Format("yyyy-MM-dd HH:mm");
    // Only changes of the minute are kept. Two seconds after 23:59 the minute is still the same,
    // while 61 seconds carry the second date over midnight into 2027.
    if (now != last) seen.push_back(last = now);
  }
  // The clock is shared, so the scripted date must not reach later tests.
  Clock::Reset();
  EXPECT_EQ(seen, (std::vector<std::string>{"2028-02-29 23:59", "2026-12-31 23:59", "2027-01-01 00:00"}));
}

}  // namespace
