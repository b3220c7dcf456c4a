/*
 * Works out the pixels per canvas unit from the screen size and the chosen mode. Setters that
 * change a value mark layout dirty; setting the same value again costs no new layout.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_rebuilder.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  // A size without a usable ratio falls back to 1, which also keeps log2 away from zero and
  // negative input.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  float logW = std::log2(screen.x / reference.x);
  float logH = std::log2(screen.y / reference.y);
  float t = std::clamp(match, 0.f, 1.f);
  // For a 2160x1920 screen, a 1080x1920 reference and match 0.5, the logs are 1 and 0, giving
  // 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * t);
}

float CanvasScaler::FitMatchFor(Vector2 screen, Vector2 reference) {
  if (screen.y <= 0 || reference.y <= 0) return 0;
  return screen.x / screen.y > reference.x / reference.y ? 1.f : 0.f;
}

float CanvasScaler::ScaleFactorForScreen(Vector2 screen) const {
  if (_mode == ScaleMode::ConstantPixelSize) return _constantScale;
  return ScaleFactorFor(screen, _reference, _match);
}

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
  if (m == _mode) return;
  _mode = m;
  Changed();
}

void CanvasScaler::SetReferenceResolution(Vector2 r) {
  if (r == _reference) return;
  _reference = r;
  Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
  m = std::clamp(m, 0.f, 1.f);
  if (m == _match) return;
  _match = m;
  Changed();
}

void CanvasScaler::SetConstantScaleFactor(float s) {
  // The lower bound keeps the scale above zero.
  s = std::max(s, 0.01f);
  if (s == _constantScale) return;
  _constantScale = s;
  Changed();
}

// the canvas re-reads its scale before the next layout, raycast or draw
void CanvasScaler::Changed() {
  LayoutRebuilder::MarkDirty();
}

}  // namespace engine
