// Every graphic of every canvas in the order it is drawn: canvas layers by
// sortingOrder (then hierarchy), and inside a layer the tree in hierarchy
// order, each graphic with its group alpha, raycast permission and clip.
// The drawing pass walks it forwards; the pointer walks it backwards, so
// what is drawn last is hit first.
#pragma once
#include <vector>

#include "engine/math/rect.h"

namespace engine {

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

class CanvasDrawList {
 public:
  /// Collects active, enabled graphics of enabled canvases (layout should be up to date).
  static std::vector<UiDrawItem> Collect();
};

}  // namespace engine
