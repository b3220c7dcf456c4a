// Clips everything below its node to its rectangle (a scroll view's
// viewport): outside it nothing is drawn and the pointer hits nothing.
#pragma once
#include "engine/scene/component.h"

namespace engine {

class RectMask2D : public Component {
 protected:
  uint32_t kindBits() const override { return Component::kindBits() | component_kind::kRectMask2D; }

 public:
  void Awake() override;
};

template <>
inline constexpr uint32_t kComponentKindOf<RectMask2D> = component_kind::kRectMask2D;

}  // namespace engine
