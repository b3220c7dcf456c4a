// Tweens of no object: a number fed to a callback, and a delayed call.
#pragma once
#include <functional>

#include "engine/time/tween_handle.h"

namespace engine {

struct VirtualTween {
  /// Runs a float from `from` to `to` over `duration` seconds, passing each frame's value to `onUpdate`.
  static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);
  /// Calls `callback` once after `delay` seconds of game time (real time when `ignoreTimeScale`).
  static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
};

}  // namespace engine
