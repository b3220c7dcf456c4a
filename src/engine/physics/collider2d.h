// Base of the 2D colliders. A live collider (enabled, node active) has a
// Box2D body in Physics2D's world: dynamic when its node carries a live
// Rigidbody2D, static otherwise. Both follow the node's transform.
#pragma once
#include <cstdint>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
 protected:
  uint32_t kindBits() const override { return Component::kindBits() | component_kind::kCollider2D; }

 public:
  /// Made by Node::AddComponent; joins the world when it goes live.
  Collider2D();
  ~Collider2D() override;

  /// True when overlaps raise trigger callbacks (default: every collider in this game is a trigger).
  /// A pair where neither side is a trigger raises nothing: there is no collision response.
  bool isTrigger() const { return _isTrigger; }
  /// May be changed at any time; takes effect at the next fixed step.
  void SetIsTrigger(bool value) { _isTrigger = value; }
  /// Centre of the shape in node-local units.
  Vector2 offset() const { return _offset; }
  /// Moves the shape's centre (node-local units); non-finite values are refused with a warning.
  void SetOffset(Vector2 value);
  /// World axis-aligned box around the shape as drawn by the node's current transform (any state).
  Rect bounds() const;
  /// True when this collider is live and its shape holds `worldPoint` (edges included).
  bool OverlapPoint(Vector2 worldPoint) const;
  /// The live Rigidbody2D on this collider's own node, or null (the collider is then static).
  Rigidbody2D* attachedRigidbody() const;

  /// Joins the physics world at the node's current pose.
  void OnEnable() final;
  /// Leaves the world; every pair it was in gets Exit at once, on both sides.
  void OnDisable() final;

 protected:
  /// The shape's four corners in node-local units, in order around, offset applied.
  virtual void LocalCorners(Vector2 out[4]) const = 0;
  /// Subclasses call this when the shape changed; it is rebuilt at the next sync.
  void MarkShapeDirty() { _shapeDirty = true; }

 private:
  friend class Physics2D;
  friend class TriggerPairs;
  bool _isTrigger = true;
  Vector2 _offset{};
  // physics world state, kept by Physics2D
  std::uint32_t _id;
  b2Body* _body = nullptr;
  b2Fixture* _fixture = nullptr;  // null while the shape is degenerate (scaled to zero)
  int _slot = -1;
  unsigned _seenVersion = 0;
  bool _shapeDirty = true;
  bool _warnedBadPose = false;
  float _linear[4] = {1, 0, 0, 1};
};

template <>
inline constexpr uint32_t kComponentKindOf<Collider2D> = component_kind::kCollider2D;

}  // namespace engine
