// One frame of drawing: every active camera by depth (cameras with a target
// texture first) clears its viewport and draws the renderers it sees in
// sorting order; then the overlay pass draws the overlay canvases on the
// screen.
// Sorting order: sorting layer (declared order), order in layer, then the
// farther from the camera first, then creation order.
// Interface canvases that a camera renders take part in that camera's
// sorted pass as batches: a batch sits at its canvas's sorting layer and
// order, ahead of the renderers with the same layer and order. So a world
// sprite on "UI" order 1000 draws over an interface on "UI" order 0, and
// the interface covers every renderer on an earlier layer or order.
#pragma once
#include <functional>
#include <vector>

#include "engine/render/internal/mask_compositor.h"

namespace engine {

class Camera;
class Renderer;
struct RenderView;

class RenderPipeline {
 public:
  /// The one pipeline of the process (never freed).
  static RenderPipeline& Get();
  /// Draws the frame and shows it in the window (headless it stays readable). No-op without a renderer.
  /// Headless, unless drawEveryFrame is set, only the cameras drawing into textures draw: the screen is
  /// drawn when something reads it (Graphics::ReadScreen), which is the only way headless pixels are seen.
  void Render();
  /// Headless runs that test drawing itself set this to draw the screen on every frame.
  void SetDrawEveryFrame(bool on) { _drawEveryFrame = on; }
  bool drawEveryFrame() const { return _drawEveryFrame; }
  /// Draws the frame without showing it.
  void DrawFrame();
  /// Shows the drawn frame in the window; headless nothing.
  void Present();
  /// Draws one camera into its target now (Camera::Render).
  void RenderCamera(Camera& cam);
  /// The interface drawing, run after all world cameras with the screen as target. Empty: none.
  void SetCanvasPass(std::function<void()> pass);
  /// Something drawn inside a camera's sorted pass besides renderers (one interface canvas layer).
  struct Batch {
    /// Sorting layer id and order in layer, as a renderer's.
    int layer = 0, order = 0;
    /// Draws into the camera's target with the camera's mapping.
    std::function<void(const RenderView&)> draw;
  };
  /// Lists the batches a camera draws among its renderers (set by the interface toolkit). Empty: none.
  void SetBatchSource(std::function<void(const Camera&, std::vector<Batch>&)> source);
  /// The renderers `cam` would draw, in drawing order (tests and tools).
  std::vector<Renderer*> VisibleRenderers(const Camera& cam) const;
  /// Forgets per-run state: active render texture, sorting layers, mask layers (tests).
  void Reset();

 private:
  void DrawSorted(const RenderView& view, const Camera& cam, const std::vector<Renderer*>& sorted);
  void DrawWithBatches(const RenderView& view, const Camera& cam, const std::vector<Renderer*>& sorted);

  void RenderTextureCameras();

  std::function<void()> _canvasPass;
  bool _drawEveryFrame = false;
  std::function<void(const Camera&, std::vector<Batch>&)> _batchSource;
  MaskCompositor _masks;
};

}  // namespace engine
