// How many screen pixels one canvas unit covers. With ScaleWithScreenSize
// the canvas is sized from a reference resolution: the scale for the width
// and the one for the height are blended in log space by
// matchWidthOrHeight (0 = match width, 1 = match height), so a blend of
// 0.5 between a 2x and a 0.5x screen gives 1x rather than 1.25x.
#pragma once
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasScaler : public Component {
 protected:
  uint32_t kindBits() const override { return Component::kindBits() | component_kind::kCanvasScaler; }

 public:
  /// ConstantPixelSize uses constantScaleFactor; ScaleWithScreenSize follows the reference resolution.
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  /// Log-space blend of screen/reference along width and height; match 0 = width, 1 = height.
  static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
  /// The match that keeps the whole reference area on screen: 1 (height) when the screen is wider
  /// than the reference aspect, else 0 (width).
  static float FitMatchFor(Vector2 screen, Vector2 reference);

  /// How the scale is chosen.
  ScaleMode uiScaleMode() const { return _mode; }
  void SetUiScaleMode(ScaleMode m);
  /// Reference resolution in pixels (1080x1920 unless set).
  Vector2 referenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 r);
  /// 0 = match width, 1 = match height, clamped to [0, 1].
  float matchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float m);
  /// Scale used by ConstantPixelSize.
  float constantScaleFactor() const { return _constantScale; }
  void SetConstantScaleFactor(float s);
  /// Screen pixels per canvas unit for a screen of this size (pixels).
  float ScaleFactorForScreen(Vector2 screen) const;

 private:
  void Changed();
  ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
  Vector2 _reference{1080, 1920};
  float _match = 0;
  float _constantScale = 1;
};

template <>
inline constexpr uint32_t kComponentKindOf<CanvasScaler> = component_kind::kCanvasScaler;

}  // namespace engine
