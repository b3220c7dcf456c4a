// Holds the customer, the chair and the table. It keeps them anchored to
// the bottom of the view when the camera grows on tall screens, and slides
// them up out of the way while the decoration screen is open.
#pragma once
#include "core/singleton.h"
#include "engine/math/vector.h"
#include "engine/time/tween_handle.h"

class CharacterTableChairHolder : public Singleton<CharacterTableChairHolder> {
 public:
  /// Name of the object made for the instance when none is in the scenes.
  static constexpr const char* kNodeName = "CharacterTableChairHolder";
  /// Camera half-height and own scale when created.
  float _oriOrthoSize = 9.6f;
  engine::Vector3 _oriScale{1, 1, 1};
  /// Rest position after fitting (world units).
  engine::Vector3 _oriPos{};
  /// Seconds after activation at which the holder is refitted.
  static constexpr float kDelay = 0.3f;
  /// Seconds of the slide up and back.
  static constexpr float kMoveUpDownTime = 0.5f;

  /// Slides the holder up by `distance` canvas units of the main canvas.
  void MoveUp(float distance);
  /// Slides it back to its rest position.
  void MoveDown();
  /// World units the holder moves for `distance` canvas units (canvas `canvasHeight` high, camera size
  /// `orthoSize`).
  static float CanvasToWorld(float distance, float canvasHeight, float orthoSize);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine Fit();
  engine::Vector3 _builtPos{};
  engine::TweenHandle _move;
};
