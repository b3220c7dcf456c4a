// The engine's subsystems in the one order they are brought up. Resets (for
// tests) and the stop at exit run the same list backwards, so the scenes go
// first while everything they use is still there, and the devices last. A
// new subsystem adds one row to the table in lifetime.cpp.
#pragma once
#include <string_view>
#include <vector>

namespace engine {

class Lifetime {
 public:
  /// One subsystem: what puts it back to its start (tests) and what ends it at exit; either may be null.
  struct Subsystem {
    std::string_view name;
    void (*reset)();
    void (*stop)();
  };
  /// The subsystems, first started first.
  static const std::vector<Subsystem>& Subsystems();
  /// Every subsystem back to its start, last started first.
  static void ResetAll();
  /// Arranges for StopAll to run at exit, even when the program leaves without calling it (a scene still
  /// loaded); call once at start-up.
  static void StopAtExit();
  /// Unloads the scenes and ends every subsystem, last started first. Runs once; later calls do nothing.
  static void StopAll();
};

}  // namespace engine
