#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

float ZOf(const Quaternion& q) {
  float z = q.EulerAngles().z;
  return z > 180 ? z - 360 : z;
}

}  // namespace

TEST(QuaternionTest, SlerpTurnsAboutZAtConstantSpeedAlongTheShorterArc) {
  struct Case {
    float from, to, t, expectZ;
  };
  const Case cases[] = {
      {0, 90, 0.5f, 45},              // plain half way
      {0, 90, 0.25f, 22.5f},          // constant angular speed, not a straight blend
      {350, 10, 0.5f, 0},             // across 0 the short way, not through 180
      {-3, 3, 0.5f, 0},               // the head tilt range
      {0, 3, 5.f / 60, 0.25f},        // one frame of the head's 5 x frame time
      {0, 90, 2, 90},                 // t clamped at the end
      {0, 90, -1, 0},                 // and at the start
      {20, 20.001f, 0.5f, 20.0005f},  // ends too close for the sine form
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::Slerp(Quaternion::Euler({0, 0, c.from}), Quaternion::Euler({0, 0, c.to}), c.t);
    EXPECT_NEAR(ZOf(q), c.expectZ, 1e-3f) << c.from << " -> " << c.to << " at " << c.t;
    EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);
  }
}

TEST(QuaternionTest, SlerpBetweenSignFlippedEndsStaysPut) {
  // q and -q are one rotation: the interpolation must not swing through a full turn
  Quaternion a = Quaternion::Euler({0, 0, 30});
  Quaternion b{-a.x, -a.y, -a.z, -a.w};
  for (float t : {0.25f, 0.5f, 0.75f})
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, t), a), 0, 0.05f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler({0, 0, 10}), Quaternion::Euler({0, 0, 350})), 20, 1e-2f);
}
