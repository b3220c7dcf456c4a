// The root of an interface tree, in one of two modes.
//
// Overlay (the default): drawn on the screen after every camera. A root
// canvas sizes its RectTransform to the screen divided by its scale factor
// and places its node at the screen centre with that scale, so children
// work in canvas units while world positions are screen pixels (origin
// bottom-left). Kept for the loading screen and the service overlays.
//
// Camera: a camera renders it. The canvas stands in front of its camera at
// planeDistance, facing it, scaled so it still fills the camera's view:
// interface nodes have world positions in world units (with the game's
// camera at the origin, a node at the screen centre is at world x 0), and
// world units per canvas unit is the canvas node's scale. The canvas is
// drawn inside that camera's sorted pass at its sorting layer and order,
// ahead of renderers with the same layer and order: a sprite on "UI" order
// 1000 draws over a canvas on "UI" order 0, and the canvas covers renderers
// on earlier layers or lower orders. Without a live camera it draws as an
// overlay.
//
// Canvases draw by sortingOrder, then hierarchy order; a nested canvas with
// overrideSorting draws as its own layer (in camera mode at its own sorting
// layer when one is set, else its root's). The pointer hits overlay
// canvases first, then camera canvases from the front.
#pragma once
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Node;

/// How a root canvas is drawn (see above).
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
 protected:
  uint32_t kindBits() const override { return Component::kindBits() | component_kind::kCanvas; }

 public:
  /// Draw order among canvases; higher draws later (on top).
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  /// A nested canvas with this set draws (and takes the pointer) at its own sortingOrder.
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool v) { _overrideSorting = v; }
  /// Overlay or drawn by a camera (root canvases; nested ones follow their root).
  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  /// The camera of camera mode; not owned, forgotten when it is destroyed. Null: drawn as an overlay.
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* cam);
  /// World units in front of the camera the canvas stands at (camera mode).
  float planeDistance() const { return _planeDistance; }
  void SetPlaneDistance(float d);
  /// Sorting layer among the world's renderers (camera mode). Empty on a nested canvas: its root's.
  const std::string& sortingLayerName() const { return _sortingLayerName; }
  void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
  /// Id of the sorting layer this canvas draws on (its own, or its root's, or "Default").
  int sortingLayerID() const;
  /// The camera that draws this canvas's root now; null when it draws as an overlay.
  Camera* renderCamera() const;
  /// A screen point (pixels, origin bottom-left) as a world point on this canvas's plane.
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  /// A world point of this canvas's tree as a screen point (pixels, origin bottom-left).
  Vector2 WorldToScreenPoint(Vector3 world) const;

  /// Screen pixels per canvas unit: from a CanvasScaler on the root canvas, else SetScaleFactor.
  float scaleFactor() const;
  /// Used when the root canvas has no CanvasScaler.
  void SetScaleFactor(float s);
  /// True when no enabled canvas sits above this one.
  bool isRootCanvas() const;
  /// The outermost enabled canvas at or above this one.
  Canvas* rootCanvas() const;
  /// Size in canvas units.
  Vector2 size() const;
  /// The key canvases are drawn by: this canvas's order, or the order of the canvas it draws with.
  int effectiveSortingOrder() const;

  /// Nearest enabled canvas at or above `n`; null when the node is not in a canvas.
  static Canvas* FindCanvas(const Node* n);
  /// Enabled root canvases, in draw order (sortingOrder, then hierarchy).
  static std::vector<Canvas*> RootCanvasesInDrawOrder();
  /// Every enabled canvas (nested ones too), in the order they were enabled.
  static const std::vector<Canvas*>& AllCanvases();
  /// Runs layout now when anything changed (like before a draw).
  static void ForceUpdateCanvases();

  /// Fits a root canvas to the current screen (and camera); true when its place, size or scale changed.
  bool ApplyScreen();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  float _scaleFactor = 1;
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* _worldCamera = nullptr;
  float _planeDistance = 10;
  std::string _sortingLayerName;
  // what the last fit was made for: screen size, scale, camera place and size
  std::vector<float> _applied;
};

template <>
inline constexpr uint32_t kComponentKindOf<Canvas> = component_kind::kCanvas;

}  // namespace engine
