// A screen-space overlay canvas: the root of an interface tree, drawn after
// the world. A root canvas sizes its RectTransform to the screen divided by
// its scale factor and places its node at the screen centre with that scale,
// so children work in canvas units while world positions are screen pixels
// (origin bottom-left). Canvases draw by sortingOrder, then hierarchy order;
// a nested canvas with overrideSorting draws as its own layer.
#pragma once
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

class Canvas : public Component {
 public:
  /// Draw order among canvases; higher draws later (on top).
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  /// A nested canvas with this set draws (and takes the pointer) at its own sortingOrder.
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool v) { _overrideSorting = v; }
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

  /// Fits a root canvas to the current screen; true when its size or scale changed.
  bool ApplyScreen();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  float _scaleFactor = 1;
  Vector2 _appliedScreen{-1, -1};
  float _appliedScale = -1;
};

}  // namespace engine
