// The little star on a portrait card: it pulses and tilts while the card
// is shown.
#pragma once
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/time/tween_handle.h"

class StarTwinkle : public engine::Component {
 public:
  /// Seconds of one pulse.
  float period = 1.6f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Vector3 _rest{1, 1, 1};
  engine::SequenceHandle _loop;
};
