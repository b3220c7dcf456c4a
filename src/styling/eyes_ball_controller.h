// One eyeball: while a tool is held it looks towards the finger (a fortieth
// of the way, never more than 0.4 below its rest), and snaps back to rest on
// release.
#pragma once
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class EyesBallController : public engine::Component {
 public:
  /// Local rest position under the eye socket.
  engine::Vector3 defaultPos{0, -0.24f, 0};
  engine::Vector3 lookingPos{};
  engine::Vector3 tempPos{};
  float _minY = -0.4f;

  void Update() override;
  /// Local position looking from `eyeWorld` at `finger`.
  engine::Vector3 LookAt(engine::Vector3 eyeWorld, engine::Vector3 finger);
};
