// Draws every canvas on the screen after the world: layout first if
// anything changed, then each graphic's quads in draw-list order, clipped
// by RectMask2D viewports and faded by CanvasGroup alpha.
#pragma once

namespace engine {

class CanvasRenderer {
 public:
  /// Hands the canvas pass to the render pipeline (repeat calls are harmless).
  static void Register();
  /// Draws all canvases now into the current target; no-op without a renderer.
  static void DrawAll();
};

}  // namespace engine
