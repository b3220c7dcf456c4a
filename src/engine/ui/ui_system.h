// Per-run state of the interface toolkit, reset between tests and worlds.
#pragma once

namespace engine {

class UiSystem {
 public:
  /// Drops pointer state and pending layout; canvases leave with their scenes.
  static void Reset();
};

}  // namespace engine
