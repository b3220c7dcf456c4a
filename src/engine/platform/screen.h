// Size of the output in pixels (window drawable or offscreen target).
// Screen coordinates have their origin at the bottom-left, y up.
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  /// Set by the graphics layer when the output is created or resized.
  static void SetSize(int w, int h);
  /// Dots per inch reported by the display (96 when unknown).
  static float dpi();
  static void SetDpi(float dpi);
};

}  // namespace engine
