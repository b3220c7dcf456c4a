/*
 * Ties a collider's life to the physics world: enabling registers it, and disabling or destruction
 * takes it out. The setters only flag the shape, and the world rebuilds it when it next syncs this
 * collider. bounds() works from the node's matrix alone, so it needs no body.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
std::uint32_t g_nextColliderId = 1;
}

Collider2D::Collider2D() : _id(g_nextColliderId++) {}

// Passes notify as false, so remaining pairs end without Exit callbacks, unlike in OnDisable.
Collider2D::~Collider2D() {
  // normally gone already (OnDisable); this covers a node freed without deactivation
  if (_body) Physics2D::Get().Unregister(this, false);
}

void Collider2D::SetOffset(Vector2 value) {
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
    Debug::LogWarning(std::string("Collider2D: offset must be finite") +
                      (node() ? " on " + node()->Path() : ""));
    return;
  }
  if (value == _offset) return;
  _offset = value;
  MarkShapeDirty();
}

Rect Collider2D::bounds() const {
  Vector2 corners[4];
  LocalCorners(corners);
  const Matrix4& m = node()->WorldMatrix();
  // The inverted start lets the first corner set both ends; a unit square turned 45 degrees gives
  // a box about 1.41 wide.
  Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (Vector2 c : corners) {
    Vector2 w = m.MultiplyPoint(c);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  return _body && Physics2D::Get().Contains(const_cast<Collider2D*>(this), worldPoint);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // A disabled Rigidbody2D does not count; Physics2D takes null to mean a static body.
  for (auto& c : node()->components())
    if (auto* rb = ComponentCast<Rigidbody2D>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider2D::OnEnable() {
  Physics2D::Get().Register(this);
}

void Collider2D::OnDisable() {
  Physics2D::Get().Unregister(this, true);
}

}  // namespace engine
