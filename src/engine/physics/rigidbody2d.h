// Marks a node as the moving side of trigger pairs. Its colliders become
// dynamic Box2D bodies without gravity that follow the node's transform
// every fixed step (nothing pushes them), so they meet the static colliders
// of nodes without a Rigidbody2D. Two nodes without one never meet.
#pragma once
#include "engine/scene/component.h"

namespace engine {

class Rigidbody2D final : public Component {
 protected:
  uint32_t kindBits() const override { return Component::kindBits() | component_kind::kRigidbody2D; }

 public:
  /// Colliders on this node turn dynamic; overlaps they start count from the next fixed step.
  void OnEnable() override;
  /// Colliders on this node turn static; pairs with other static colliders end at the next fixed step.
  void OnDisable() override;
};

template <>
inline constexpr uint32_t kComponentKindOf<Rigidbody2D> = component_kind::kRigidbody2D;

}  // namespace engine
