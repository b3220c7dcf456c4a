/*
 * Checks the arithmetic that fits the game to a screen: canvas scaling, camera size, the tablet
 * rule and the step from canvas to world units. The functions take plain numbers, so no scene is
 * needed.
 */
#include "kit/screen_fit.h"

#include <gtest/gtest.h>

#include "app/character_table_chair_holder.h"

namespace {

TEST(AppScreenFitTest, CanvasMatchesHeightOnlyOnScreensWiderThanNineBySixteen) {
  struct Case {
    int w, h;
    float match;
  };
  // 1081x1920 is one pixel past 9:16 and already matches height.
  for (Case c : {Case{1080, 1920, 0}, Case{1200, 1920, 1}, Case{1080, 2340, 0}, Case{1536, 2048, 1},
                 Case{1081, 1920, 1}, Case{540, 960, 0}, Case{0, 0, 0}}) {
    EXPECT_EQ(ScreenFit::CanvasMatchFor(c.w, c.h), c.match) << c.w << "x" << c.h;
  }
}

TEST(AppScreenFitTest, CameraSizeIsCanvasHeightOverTwoHundredWithinTheArtsRange) {
  struct Case {
    float height, size;
  };
  // 2340 / 200 = 11.7 is cut to 10.8, and 1800 / 200 = 9 is raised to 9.6.
  for (Case c :
       {Case{1920, 9.6f}, Case{2340, 10.8f}, Case{1800, 9.6f}, Case{2000, 10.0f}, Case{2160, 10.8f}}) {
    EXPECT_FLOAT_EQ(ScreenFit::CameraSizeFor(c.height), c.size) << c.height;
  }
}

TEST(AppScreenFitTest, TabletRuleCountsFourByThreeAndSixteenByTenButNotPhones) {
  struct Case {
    int w, h;
    bool tablet;
  };
  // A height of 1.7 times the width still counts; 1.701 does not.
  for (Case c : {Case{800, 1280, true}, Case{1536, 2048, true}, Case{1000, 1700, true},
                 Case{1080, 1920, false}, Case{1000, 1701, false}, Case{0, 100, false}}) {
    EXPECT_EQ(ScreenFit::IsTabletScreen(c.w, c.h), c.tablet) << c.w << "x" << c.h;
  }
}

TEST(AppScreenFitTest, HolderMovesThreeAndAHalfUnitsFor350CanvasUnits) {
  EXPECT_FLOAT_EQ(CharacterTableChairHolder::CanvasToWorld(350, 1920, 9.6f), 3.5f);
  EXPECT_FLOAT_EQ(CharacterTableChairHolder::CanvasToWorld(350, 2340, 10.8f), 350 * 2 * 10.8f / 2340);
  EXPECT_EQ(CharacterTableChairHolder::CanvasToWorld(350, 0, 9.6f), 0);
}

}  // namespace
