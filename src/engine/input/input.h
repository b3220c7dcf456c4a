// Pointer and touch state of the current frame. Events from SDL (mouse and
// fingers) or from a scripted InputFeed are queued as they arrive and folded
// into one snapshot at the start of each frame, so every reader in a frame
// sees the same pressed / held / released flags.
#pragma once
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  /// Screen pixels, origin bottom-left.
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  /// Pressed this frame (button 0 = primary pointer / first finger).
  static bool GetMouseButtonDown(int button);
  /// Held during this frame.
  static bool GetMouseButton(int button);
  /// Released this frame.
  static bool GetMouseButtonUp(int button);
  /// Pointer position in screen pixels, origin bottom-left, y up.
  static Vector2 mousePosition();
  /// Fingers (or the held mouse) touching this frame; at most 1 while multi-touch is off.
  static int touchCount();
  /// Touch i of this frame (i < touchCount()).
  static Touch GetTouch(int i);
  /// With multi-touch off only the first finger down counts.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);

  /// Folds queued events into this frame's snapshot; called once per frame by the frame loop.
  static void Snapshot();
  /// Clears all state (tests).
  static void Reset();

  // Raw event entry points shared by the device and the scripted feed (screen pixels, origin bottom-left).
  static void QueuePointerDown(int fingerId, Vector2 pos);
  static void QueuePointerMove(int fingerId, Vector2 pos);
  static void QueuePointerUp(int fingerId, Vector2 pos);
};

}  // namespace engine
