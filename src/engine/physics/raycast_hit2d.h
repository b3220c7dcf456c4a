// What a 2D ray or point query found: one collider and where.
#pragma once
#include "engine/math/vector.h"

namespace engine {

class Collider2D;
class Node;

struct RaycastHit2D {
  /// The collider hit; null when nothing was hit. Valid until its node is destroyed.
  Collider2D* collider = nullptr;
  /// World point where the ray met the collider (the ray origin when it starts inside).
  Vector2 point;
  /// World normal of the edge hit; zero when the ray starts inside or comes along z.
  Vector2 normal;
  /// World units from the ray origin to the hit.
  float distance = 0;
  /// distance divided by the query's distance; 0 for an unbounded query.
  float fraction = 0;
  /// True when something was hit.
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
