// A Box2D body can only be placed rigidly (position and angle), but our
// nodes also scale, mirror (a y rotation of 180) and, under a non-uniformly
// scaled parent, skew. So a node's world matrix is split in two: the rigid
// part goes to the body, the rest (a 2x2 matrix) is baked into the polygon.
// Turning a node then only moves its body; the polygon is rebuilt only when
// the scale, mirror or skew changes.
#pragma once
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/math/matrix4.h"
#include "engine/math/vector.h"

namespace engine {

struct ColliderPose {
  /// World position of the node (the body origin).
  b2Vec2 position{0, 0};
  /// Radians: the direction of the node's local x axis in the world.
  float angle = 0;
  /// Column-major 2x2, body frame: where local x (0, 1) and local y (2, 3) go.
  float linear[4] = {1, 0, 0, 1};

  /// Splits a world matrix; only its x/y part counts (the world plane is z = 0).
  static ColliderPose FromMatrix(const Matrix4& m);
  /// True when the rigid part is a usable number.
  bool IsFinite() const;
  /// True when `other` (a stored linear part) matches this one within float noise.
  bool SameLinear(const float other[4]) const;
  /// Box2D polygon of the parallelogram `corners` (node-local, in order around) in the body frame;
  /// false when the shape is too thin or too small to be a polygon (a node scaled to zero).
  bool BuildPolygon(const Vector2 corners[4], b2PolygonShape& out) const;
};

}  // namespace engine
