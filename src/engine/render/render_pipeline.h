// One frame of drawing: every active camera by depth (cameras with a target
// texture first) clears its viewport and draws the renderers it sees in
// sorting order; then the canvas pass draws the interface on the screen.
// Sorting order: sorting layer (declared order), order in layer, then the
// farther from the camera first, then creation order.
#pragma once
#include <functional>
#include <vector>

#include "engine/render/mask_compositor.h"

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
  /// The renderers `cam` would draw, in drawing order (tests and tools).
  std::vector<Renderer*> VisibleRenderers(const Camera& cam) const;
  /// Forgets per-run state: active render texture, sorting layers, mask layers (tests).
  void Reset();

 private:
  void DrawSorted(const RenderView& view, const Camera& cam, const std::vector<Renderer*>& sorted);

  void RenderTextureCameras();

  std::function<void()> _canvasPass;
  bool _drawEveryFrame = false;
  MaskCompositor _masks;
};

}  // namespace engine
