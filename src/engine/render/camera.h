// An orthographic camera at its node, looking along the node's +z with +y
// up. orthographicSize is half the view height in world units; the width
// follows the aspect of its target (a RenderTexture or the screen) and its
// viewport rect. Screen points are pixels with the origin at the bottom-left
// of the target; z of a screen or viewport point is the distance in front
// of the camera. Every renderer is drawn whatever its z: z only breaks
// sorting ties.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

struct RenderView;

/// What a camera does to its viewport before drawing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  /// Joins the list of cameras (drawn while active and enabled).
  Camera();
  ~Camera() override;

  /// Half the view height in world units.
  float orthographicSize = 5;
  /// Fill colour of the viewport with SolidColor clearing.
  Color backgroundColor = Color::FromHex(0x314d79);
  /// SolidColor fills the viewport with backgroundColor; Depth and Nothing keep what is there.
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  /// Bit per Node::layer; only renderers whose node's layer bit is set are drawn.
  unsigned cullingMask = 0xffffffffu;
  /// Cameras draw in increasing depth (ties in creation order).
  float depth = 0;
  /// Where the camera draws; null: the screen. Shared with the caller.
  std::shared_ptr<RenderTexture> targetTexture;
  /// Viewport as fractions of the target, origin bottom-left.
  Rect rect{0, 0, 1, 1};
  /// Distance of the near plane; rays start there.
  float nearClipPlane = 0.3f;
  /// Kept for callers that set it; nothing is culled by distance.
  float farClipPlane = 1000;

  /// The first active camera tagged "MainCamera"; null when there is none.
  static Camera* main();
  /// Active and enabled cameras, in depth order.
  static std::vector<Camera*> allCameras();
  /// Every camera alive, active or not (the pipeline filters).
  static const std::vector<Camera*>& All();

  /// Target size in pixels (the render texture, or the screen).
  Vector2Int TargetSize() const;
  /// Viewport in target pixels, origin bottom-left.
  Rect pixelRect() const;
  /// Viewport width in pixels.
  int pixelWidth() const;
  /// Viewport height in pixels.
  int pixelHeight() const;
  /// Width over height of the viewport.
  float aspect() const;

  /// World point to target pixels (origin bottom-left); z is its distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// Target pixels (z: distance in front of the camera) to a world point.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// World point to viewport point: 0..1 across the camera's rect, z the distance in front.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  /// Viewport point (z: distance in front) to a world point.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  /// Target pixels to 0..1 across the camera's rect.
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  /// 0..1 across the camera's rect to target pixels.
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// A ray from the near plane through a screen point, along the camera's view.
  Ray ScreenPointToRay(Vector3 screen) const;

  /// Draws this camera into its target now (even when disabled). Needs a renderer; otherwise nothing.
  void Render();
  /// The mapping renderers draw with: world to target pixels (y down).
  RenderView View() const;
  std::uint64_t creationIndex() const { return _creation; }

 private:
  /// World to camera space: x right, y up, z forward.
  Matrix4 WorldToCamera() const;
  std::uint64_t _creation;
};

}  // namespace engine
