// Turns the pointer of each frame into interface events. Ticked by the
// frame loop right after the input snapshot (before any Update), it runs
// layout if needed, finds the topmost raycast target under the pointer and
// sends pointer down / up / click, begin drag / drag / end drag and drop to
// the nearest handler at or above it. A press becomes a drag once the
// pointer moves dragThreshold reference pixels from where it went down;
// from then on the press can no longer click, so a swipe that starts on a
// button inside a scroll view scrolls and never presses the button.
#pragma once
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Node;

class EventSystem {
 public:
  /// The process-wide event system (main thread only).
  static EventSystem& Get();
  /// The one event system (never null).
  static EventSystem* current() { return &Get(); }

  /// Polls the input snapshot and dispatches this frame's events; called once per frame by the frame loop.
  void Process();
  /// True when a raycast target was under the pointer at this frame's dispatch.
  bool IsPointerOverGameObject() const { return _overGameObject; }
  /// Same for one pointer id (there is one pointer while multi-touch is off).
  bool IsPointerOverGameObject(int /*pointerId*/) const { return _overGameObject; }
  /// Every raycast target under a screen point (pixels, origin bottom-left), topmost first. Runs layout
  /// first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  /// Distance in reference pixels (canvas units) a press must move to become a drag.
  float dragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float referencePixels);
  /// When false no events are sent (the pointer still reports what it is over).
  bool sendEvents() const { return _sendEvents; }
  void SetSendEvents(bool on) { _sendEvents = on; }
  /// The pointer's state from the last dispatch.
  const PointerEventData& pointer() const { return _pointer; }
  /// True while a drag is running.
  bool isDragging() const { return _pointer.dragging && _pointer.pointerDrag.IsAlive(); }
  /// Drops the pointer state (tests, world reset).
  void Reset();

 private:
  EventSystem();
  void Press(Node* over);
  void Drag();
  void Release(Node* over);
  float ThresholdPixels(const Node* pressed) const;

  PointerEventData _pointer;
  NodeRef _lastPress;
  float _dragThreshold = 10;
  float _thresholdPixels = 10;
  bool _overGameObject = false;
  bool _sendEvents = true;
  bool _hasPosition = false;
};

}  // namespace engine
