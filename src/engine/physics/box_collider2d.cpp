/*
 * Turns a size and the inherited offset into the four corners that bounds() and the physics
 * polygon start from.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"

namespace engine {

BoxCollider2D::BoxCollider2D(Vector2 size, Vector2 offset) {
  SetSize(size);
  SetOffset(offset);
}

void BoxCollider2D::SetSize(Vector2 value) {
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
    Debug::LogWarning(std::string("BoxCollider2D: size must be finite") +
                      (node() ? " on " + node()->Path() : ""));
    return;
  }
  value = {std::fabs(value.x), std::fabs(value.y)};
  // Compared after the signs are dropped, so setting {-2, 3} on a {2, 3} box triggers no rebuild.
  if (value == _size) return;
  _size = value;
  MarkShapeDirty();
}

void BoxCollider2D::LocalCorners(Vector2 out[4]) const {
  // Size {4, 2} at offset {1, 0} gives (-1, -1), (3, -1), (3, 1), (-1, 1).
  const Vector2 h = _size * 0.5f, o = offset();
  out[0] = {o.x - h.x, o.y - h.y};
  out[1] = {o.x + h.x, o.y - h.y};
  out[2] = {o.x + h.x, o.y + h.y};
  out[3] = {o.x - h.x, o.y + h.y};
}

}  // namespace engine
