// Scales a salon background with the camera: every time it is shown it
// grows by the camera's size over the size it was built for, so it still
// covers a taller view.
#pragma once
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class BackgroundScaler : public engine::Component {
 public:
  /// Camera half-height and own scale when created.
  float _oriOrthoSize = 9.6f;
  engine::Vector3 _oriScale{1, 1, 1};
  /// Seconds after activation at which the scale is refitted (after the camera scaler's 0.2 s).
  static constexpr float kDelay = 0.3f;

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Fit();
};
