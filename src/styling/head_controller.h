// The customer's head tilts a little towards the finger while a tool is
// held (-3 to 0 degrees with the finger on the left, 1.5 to 3 on the right)
// and snaps back on release.
#pragma once
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class FaceController;

class HeadController : public engine::Component {
 public:
  FaceController* face = nullptr;
  float _maxAngle = 3;
  float _minAngle = -3;
  /// World position taken when the head starts.
  engine::Vector3 _defaultPos{};

  void Start() override;
  void Update() override;
  /// Rotation back to none.
  void ResetHead();
  /// Tilt (degrees) for a finger at `finger` and a head resting at `rest`.
  float TargetAngle(engine::Vector3 rest, engine::Vector3 finger) const;
};
