// Spins an object about its vertical axis at 100 degrees per second.
#pragma once
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Rotate : public engine::Component {
 public:
  /// Current rotation angles, degrees.
  engine::Vector3 angle{};
  /// Degrees per second about the vertical axis.
  static constexpr float kSpeed = 100;

  void Start() override;
  void Update() override;
};
