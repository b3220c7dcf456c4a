/*
 * Pure functions of the sizes passed in; the two pixel-based rules return early on a non-positive
 * size, before dividing.
 */
#include "kit/screen_fit.h"

#include <algorithm>

namespace ScreenFit {

float CanvasMatchFor(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return static_cast<float>(width) / static_cast<float>(height) > kReferenceAspect ? 1.0f : 0.0f;
}

float CameraSizeFor(float canvasHeight) {
  // A 1920-unit canvas gives 9.6; 2400 gives 12, held at 10.8.
  return std::clamp(canvasHeight / 200.0f, kMinCameraSize, kMaxCameraSize);
}

bool IsTabletScreen(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  return static_cast<float>(height) / static_cast<float>(width) <= 1.7f;
}

}  // namespace ScreenFit
