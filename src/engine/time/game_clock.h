// Game time. The frame loop advances it once per frame; game time and real
// time run alike (scale 1) unless a test sets the scale.
#pragma once

namespace engine {

class Time {
 public:
  /// Seconds of game time since the last frame.
  static float deltaTime();
  /// Seconds of real time since the last frame (not scaled).
  static float unscaledDeltaTime();
  /// Seconds of game time since start.
  static double time();
  /// Seconds of real time since start.
  static double realtimeSinceStartup();
  /// Frames run so far.
  static long frameCount();
  /// Fixed physics step in seconds (0.02).
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float s);
  /// Called by the frame loop at the start of each frame with the real seconds elapsed.
  static void Advance(float realDt);
  /// Back to zero (tests).
  static void Reset();
};

}  // namespace engine
