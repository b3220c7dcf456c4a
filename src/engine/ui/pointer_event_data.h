// What the event system knows about the pointer while it dispatches: where
// it is and was pressed (screen pixels, origin bottom-left), what it hit,
// and which nodes took the press and the drag. The nodes are references:
// one destroyed between frames reads null from then on.
#pragma once
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;
class Graphic;

/// One hit of the pointer on a graphic.
struct RaycastResult {
  /// The node of the graphic hit; null for no hit.
  NodeRef gameObject;
  /// The graphic hit; null for no hit.
  Ref<Graphic> graphic;
  /// Screen pixels, origin bottom-left.
  Vector2 screenPosition;
  /// Draw order of the canvas layer hit.
  int sortingOrder = 0;
  /// True for a hit.
  bool isValid() const { return gameObject.IsAlive(); }
};

struct PointerEventData {
  /// Pointer (finger) id; one pointer while multi-touch is off.
  int pointerId = 0;
  /// Mouse button (0 = primary pointer / first finger).
  int button = 0;
  /// Screen pixels, origin bottom-left.
  Vector2 position;
  /// Movement since the last frame, screen pixels.
  Vector2 delta;
  /// Where the current press began, screen pixels.
  Vector2 pressPosition;
  /// Node under the pointer now (the topmost graphic).
  NodeRef pointerEnter;
  /// Node that took the press (handles pointer down or click); null once a drag took over.
  NodeRef pointerPress;
  /// Graphic's node the press landed on, handler or not.
  NodeRef rawPointerPress;
  /// Node that handles the drag of this press.
  NodeRef pointerDrag;
  /// Node that handles clicks at the press position.
  NodeRef pointerClick;
  /// The hit under the pointer now, and the hit where the press began.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// Still counts as a click when released over the pressed control.
  bool eligibleForClick = false;
  /// True once the press passed the drag threshold, until release.
  bool dragging = false;
  /// Cleared by an initialize-potential-drag handler to start dragging without the threshold.
  bool useDragThreshold = true;
  /// Clicks in a row on the same control (0.3 s apart at most).
  int clickCount = 0;
  /// Real time of the last press, seconds.
  double clickTime = 0;
  /// Set by handlers that consumed the event (Use).
  bool used = false;

  /// Marks the event as consumed.
  void Use() { used = true; }
  /// True when the pointer moved this frame.
  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace engine
