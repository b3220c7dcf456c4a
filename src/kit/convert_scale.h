// Moves an object's scale onto its first child: the child keeps its size on
// screen while the parent becomes neutral (scale 1), so tweens on the
// parent start from 1.
#pragma once
#include "engine/scene/component.h"

class ConvertScale : public engine::Component {
 public:
  void Start() override;
};
