// Sizes the salon camera from the height of the gameplay canvas, so tall
// phones see more of the salon above and below and tablets keep the
// reference view: half-height = canvas height / 200, within [9.6, 10.8].
#pragma once
#include "core/singleton.h"

namespace engine {
class RectTransform;
}

class CameraScaler : public Singleton<CameraScaler> {
 public:
  /// Name of the object made for the instance when none is in the scenes.
  static constexpr const char* kNodeName = "CameraScaler";
  /// The gameplay canvas's rectangle; set when the scene is built (the canvas this component sits on).
  engine::RectTransform* _gameplayCanvasRect = nullptr;
  /// Seconds after start at which the camera size is set (the canvas has been laid out by then).
  static constexpr float kDelay = 0.2f;

  void Start() override;

 private:
  engine::Routine FitCamera();
};
