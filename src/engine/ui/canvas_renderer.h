// Draws the interface: overlay canvases on the screen after the world, and
// camera canvases as batches inside their camera's sorted pass (see
// canvas.h). Layout first if anything changed, then each graphic's quads in
// draw-list order, clipped by RectMask2D viewports and faded by CanvasGroup
// alpha.
#pragma once
#include <memory>

namespace engine {

class Node;
class Texture2D;

class CanvasRenderer {
 public:
  /// Hands the overlay pass and the camera batches to the render pipeline (repeat calls are harmless).
  static void Register();
  /// Draws the overlay canvases now into the current target; no-op without a renderer.
  static void DrawAll();
  /// Draws `root` and its active descendants' graphics (in hierarchy order, clips and group fades left out)
  /// into a new `width` x `height` texture that `root`'s rectangle fills: a still picture of the subtree,
  /// drawn once instead of every frame. `root` itself may be inactive. Null without a renderer.
  static std::shared_ptr<Texture2D> RenderToTexture(Node* root, int width, int height);
};

}  // namespace engine
