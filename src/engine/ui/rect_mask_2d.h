// Clips everything below its node to its rectangle (a scroll view's
// viewport): outside it nothing is drawn and the pointer hits nothing.
#pragma once
#include "engine/scene/component.h"

namespace engine {

class RectMask2D : public Component {
 public:
  void Awake() override;
};

}  // namespace engine
