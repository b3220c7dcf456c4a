// Scripted input for headless runs and tests: the same queue SDL feeds.
// Positions are screen pixels, origin bottom-left.
#pragma once
#include "engine/math/vector.h"

namespace engine {

class InputFeed {
 public:
  /// Finger down at pos (takes effect at the next frame's snapshot).
  static void Press(Vector2 pos);
  /// Moves the held (or hovering) pointer to pos.
  static void Move(Vector2 pos);
  /// Finger up where it is.
  static void Release();
  /// Where the scripted pointer is now.
  static Vector2 position();
  static bool held();
};

}  // namespace engine
