// The screen-fitting rules every canvas and the camera share. The game is
// laid out for a 9:16 portrait reference: wider screens keep the reference
// height, narrower (taller) ones keep its width.
#pragma once

namespace ScreenFit {

/// Width/height ratio of the reference screen (9:16).
inline constexpr float kReferenceAspect = 0.5625f;
/// Camera half-heights the salon art is drawn for: the reference, and the tallest phones.
inline constexpr float kMinCameraSize = 9.6f;
inline constexpr float kMaxCameraSize = 10.8f;

/// Canvas match for a screen of `width` x `height` pixels: 1 (height) when wider than 9:16, else 0 (width).
float CanvasMatchFor(int width, int height);
/// Orthographic half-height for a gameplay canvas `canvasHeight` units high: height / 200 within [9.6, 10.8].
float CameraSizeFor(float canvasHeight);
/// True for screens at most 1.7 times as high as wide (4:3 and 16:10 tablets; 16:9 and taller are phones).
bool IsTabletScreen(int width, int height);

}  // namespace ScreenFit
