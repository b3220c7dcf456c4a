// Every graphic of every canvas in the order it is drawn, grouped in canvas
// layers: a root canvas and each nested canvas with overrideSorting. Camera
// canvases' layers sit in their camera's sorted pass by sorting layer and
// order; overlay layers follow by sortingOrder (then hierarchy). Inside a
// layer the tree is in hierarchy order, each graphic with its group alpha,
// raycast permission and clip. The drawing passes walk it forwards; the
// pointer walks it backwards, so what is drawn last is hit first.
#pragma once
#include <vector>

#include "engine/math/rect.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

struct UiDrawItem {
  /// The graphic drawn (owned by its node).
  Graphic* graphic = nullptr;
  /// Product of the CanvasGroup alphas above.
  float groupAlpha = 1;
  /// False when a CanvasGroup above stops raycasts.
  bool blocksRaycasts = true;
  /// Screen pixels (origin bottom-left) the graphic is clipped to, when clipped.
  bool clipped = false;
  Rect clip;
  /// Order of the canvas layer the graphic is drawn in.
  int sortingOrder = 0;
};

struct UiDrawLayer {
  /// The canvas that starts the layer (a root, or a nested one with overrideSorting).
  Canvas* canvas = nullptr;
  /// The camera drawing it; null for an overlay layer.
  Camera* camera = nullptr;
  /// Sorting layer id and order it is drawn at.
  int sortingLayer = 0, sortingOrder = 0;
  std::vector<UiDrawItem> items;
};

class CanvasDrawList {
 public:
  /// Collects active, enabled graphics of enabled canvases, in pointer order (layout should be up to date).
  static std::vector<UiDrawItem> Collect();
  /// The same graphics by layer: camera layers (by camera depth, sorting layer, order), then overlay ones.
  static std::vector<UiDrawLayer> CollectLayers();
};

}  // namespace engine
