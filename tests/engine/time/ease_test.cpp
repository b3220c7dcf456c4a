/*
 * Checks each listed easing curve at both ends and at its midpoint, then how far the back curve
 * swings outside 0 to 1, with expected numbers written out rather than computed.
 */
#include "engine/time/ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float atHalf;
};

// Values at the midpoint from the standard formulas.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.5f},          {Ease::InSine, "InSine", 0.29289322f},
    {Ease::OutSine, "OutSine", 0.70710678f}, {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},         {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},    {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InBack, "InBack", -0.0876975f},   {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
};

TEST(TimeEaseTest, EveryCurveStartsAtZeroEndsAtOneAndHitsItsMidpoint) {
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1);
  }
}

TEST(TimeEaseTest, InOutBackOvershootsOnBothSides) {
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1);
  // With the usual overshoot s = 1.70158 * 1.525 = 2.5949, the first half gives 0.25 * (3.5949 *
  // 0.5 - 2.5949) / 2 = -0.0997, within the 0.001 allowed.
  EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.25f), -0.0998, 1e-3);
  EXPECT_NEAR(Evaluate(Ease::OutCirc, 0.25f), 0.6614378f, 1e-5);
}

}  // namespace
