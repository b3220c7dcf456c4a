/*
 * Runs tweens that belong to no node: Float wraps a fixed start and a callback as a property, and
 * DelayedCall uses a sequence holding a wait and then a callback.
 */
#include "engine/time/virtual_tween.h"

#include "engine/platform/debug_log.h"
#include "engine/time/internal/property_tween.h"
#include "engine/time/tweens.h"

namespace engine {

namespace {
// A float that starts at a fixed value and is only ever handed to a callback.
struct VirtualFloatAccess : LinearChange<float> {
  float from = 0;
  std::function<void(float)> onUpdate;
  float Get(Node*) const { return from; }
  void Set(Node*, float v) const { onUpdate(v); }
};
}  // namespace

TweenHandle VirtualTween::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
  // Checked up front because Set calls onUpdate without testing it.
  if (!onUpdate) {
    Debug::LogError("VirtualTween.Float: no update callback");
    return {};
  }
  VirtualFloatAccess access;
  access.from = from;
  access.onUpdate = std::move(onUpdate);
  // Null target: no node's destruction ends this tween, so what onUpdate captures must stay valid
  // until it ends.
  return LaunchTween<PropertyTween<float, VirtualFloatAccess>>(nullptr, std::move(access), to, duration);
}

TweenHandle VirtualTween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  return Tweens::Sequence()
      .AppendInterval(delay)
      .AppendCallback(std::move(callback))
      .SetUpdate(ignoreTimeScale);
}

}  // namespace engine
