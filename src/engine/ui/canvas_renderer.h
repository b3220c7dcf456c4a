// Draws the interface: overlay canvases on the screen after the world, and
// camera canvases as batches inside their camera's sorted pass (see
// canvas.h). Layout first if anything changed, then each graphic's quads in
// draw-list order, clipped by RectMask2D viewports and faded by CanvasGroup
// alpha.
#pragma once

namespace engine {

class CanvasRenderer {
 public:
  /// Hands the overlay pass and the camera batches to the render pipeline (repeat calls are harmless).
  static void Register();
  /// Draws the overlay canvases now into the current target; no-op without a renderer.
  static void DrawAll();
};

}  // namespace engine
