// The photo's small rules: file name digits, the score label's colours and
// pace, the score bands, the rating list and the customer camera's fit.
#include "photo/photo_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PhotoRules;

TEST(PhotoRulesTest, FileNameIsDayMonthYearAndTwentyFourHourTime) {
  std::tm t{};
  t.tm_mday = 5;
  t.tm_mon = 0;  // January
  t.tm_year = 2024 - 1900;
  t.tm_hour = 21;
  t.tm_min = 7;
  t.tm_sec = 9;
  EXPECT_EQ(PhotoFileName(t), "Photo05012024210709.jpg");
  t.tm_mday = 25;
  t.tm_mon = 11;
  t.tm_year = 2023 - 1900;
  t.tm_hour = 14;
  t.tm_min = 30;
  t.tm_sec = 5;
  EXPECT_EQ(PhotoFileName(t), "Photo25122023143005.jpg");
  const std::string now = PhotoFileNameNow();
  ASSERT_EQ(now.size(), std::string("Photo").size() + 14 + 4);
  for (size_t i = 5; i < 19; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(now[i]))) << now;
}

TEST(PhotoRulesTest, ScoreColourAndEventBands) {
  const engine::Color pink = engine::Color::FromHex(0xF63C6C), amber = engine::Color::FromHex(0xFCB711),
                      lime = engine::Color::FromHex(0xBEF21F);
  struct Case {
    int n;
    engine::Color colour;
    const char* event;
  };
  const Case cases[] = {{49, pink, ""},
                        {50, pink, "ev_camera_50"},
                        {60, pink, "ev_camera_50"},
                        {61, amber, "ev_camera_80"},
                        {80, amber, "ev_camera_80"},
                        {81, lime, "ev_camera_80_higher"},
                        {200, lime, "ev_camera_80_higher"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreColor(c.n), c.colour) << c.n;
    EXPECT_EQ(CameraEventFor(c.n), c.event) << c.n;
  }
  EXPECT_FLOAT_EQ(amber.r * 255, 252);
  EXPECT_FLOAT_EQ(lime.g * 255, 242);
}

TEST(PhotoRulesTest, CountFollowsElapsedGameTime) {
  // 200 steps of 0.015 s: three seconds, whatever the frame length
  EXPECT_EQ(CountReached(200, 3.0), 200);
  EXPECT_LT(CountReached(200, 2.9), 200);
  EXPECT_EQ(CountReached(200, 1.5), 100);
  EXPECT_EQ(CountReached(50, 0.75), 50);
  EXPECT_EQ(CountReached(50, 10), 50);
  EXPECT_EQ(CountReached(100, 1.0 / 60), 1);
  EXPECT_EQ(CountReached(0, 5), 0);
  // at 60 frames a second the count reaches 200 on the frame of 3 s
  double t = 0;
  int frames = 0;
  while (CountReached(200, t) < 200) {
    t += 1.0 / 60;
    ++frames;
  }
  EXPECT_EQ(frames, 180);
}

TEST(PhotoRulesTest, RatingListNamesTheExactPhotoCounts) {
  struct Case {
    const char* list;
    int count;
    bool prompt;
  };
  const Case cases[] = {{"3,5", 3, true},   {"3,5", 4, false}, {"3,5", 5, true},          {"3,5", 6, false},
                        {",,3,,", 3, true}, {"x,3", 3, true},  {"3x,5", 3, false},        {"", 1, false},
                        {" 3", 3, false},   {"-1,2", 2, true}, {"99999999999,1", 1, true}};
  for (const Case& c : cases)
    EXPECT_EQ(RatingListHas(c.list, c.count), c.prompt) << c.list << " @" << c.count;
}

TEST(PhotoRulesTest, CustomerCameraFitsTheAreaAndTheOrigin) {
  // centre (1, 2), size (4, 6): x -1..3, y -1..5, half a unit in: 3 x 5
  auto fit = ReducedCameraSize(engine::Rect(-1, -1, 4, 6), 1080, 1920);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(*fit, 2.667f, 1e-3f);
  // the origin widens the box: an area far right still holds (0, 0)
  fit = ReducedCameraSize(engine::Rect(2, -1, 2, 2), 100, 100);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(*fit, 1.5f, 1e-4f);  // box 0..4 x -1..1, less one: 3 x 1
  // a zero window is skipped; a box that shrinks to nothing keeps the current size
  EXPECT_FALSE(ReducedCameraSize(engine::Rect(-1, -1, 4, 6), 0, 1920));
  EXPECT_FALSE(ReducedCameraSize(engine::Rect(-1, -1, 4, 6), 1080, 0));
  EXPECT_FALSE(ReducedCameraSize(engine::Rect(-0.25f, -0.25f, 0.5f, 0.5f), 1080, 1920));
}
