#include "engine/physics/collider_pose.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

namespace engine {

ColliderPose ColliderPose::FromMatrix(const Matrix4& m) {
  ColliderPose p;
  p.position = {m.m[3][0], m.m[3][1]};
  const float xx = m.m[0][0], xy = m.m[0][1], yx = m.m[1][0], yy = m.m[1][1];
  p.angle = (xx * xx + xy * xy) > 1e-20f ? std::atan2(xy, xx) : 0.0f;
  const float c = std::cos(p.angle), s = std::sin(p.angle);
  // rotate both axes back by the body angle
  p.linear[0] = c * xx + s * xy;
  p.linear[1] = -s * xx + c * xy;
  p.linear[2] = c * yx + s * yy;
  p.linear[3] = -s * yx + c * yy;
  return p;
}

bool ColliderPose::IsFinite() const {
  return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(angle);
}

bool ColliderPose::SameLinear(const float other[4]) const {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(linear[i] - other[i]) > 1e-5f * (1.0f + std::fabs(other[i]))) return false;
  return true;
}

bool ColliderPose::BuildPolygon(const Vector2 corners[4], b2PolygonShape& out) const {
  b2Vec2 pts[4];
  for (int i = 0; i < 4; ++i)
    pts[i] = {linear[0] * corners[i].x + linear[2] * corners[i].y,
              linear[1] * corners[i].x + linear[3] * corners[i].y};
  const b2Vec2 e1 = pts[1] - pts[0], e2 = pts[3] - pts[0];
  const float area = std::fabs(b2Cross(e1, e2));
  const float longest = std::max(e1.Length(), e2.Length());
  // Box2D welds points closer than half a slop and needs a real area: both
  // heights of the parallelogram must exceed one slop.
  if (!std::isfinite(area) || area < b2_linearSlop * b2_linearSlop || area < b2_linearSlop * longest)
    return false;
  out.Set(pts, 4);
  return true;
}

}  // namespace engine
