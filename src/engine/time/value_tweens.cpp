/*
 * Builds tweens for values reached through a pair of functions instead of a known component. The
 * public DO functions pass their own name, the pair, the goal and the duration to one of two
 * launchers, which check the pair, move it into an access object and hand that to LaunchTween.
 * Whole values go through LaunchFunction; a single coordinate goes through LaunchAxis, so x and y
 * of one position can run as separate tweens.
 */
#include "engine/time/value_tweens.h"

#include <string>

#include "engine/platform/debug_log.h"
#include "engine/time/internal/property_tween.h"

namespace engine {

namespace {

// One axis of a 2D value behind a getter and a setter.
template <int Axis>
struct Vector2AxisAccess : LinearChange<float> {
  std::function<Vector2()> get;
  std::function<void(Vector2)> set;
  float Get(Node*) const { return Axis == 0 ? get().x : get().y; }
  void Set(Node*, float v) const {
    // Re-reads the whole value on each write and replaces one coordinate, so a change made to the
    // other one in between is kept: with (3, 7) and v = 5 on axis 0, (5, 7) is written.
    Vector2 a = get();
    (Axis == 0 ? a.x : a.y) = v;
    set(a);
  }
};

template <class G, class S>
bool CheckAccess(const G& get, const S& set, const char* what) {
  // An empty std::function throws when called, so a missing half is caught here, before a tween
  // exists, rather than on a later frame.
  if (get && set) return true;
  Debug::LogError(std::string(what) + ": a getter and a setter are needed");
  return false;
}

template <class V>
TweenHandle LaunchFunction(const char* what, Node* target, std::function<V()> get, std::function<void(V)> set,
                           V to, float duration) {
  // Must come before the moves below, which leave get and set unspecified; on failure the caller
  // gets a default handle and no tween starts.
  if (!CheckAccess(get, set, what)) return TweenHandle();
  FunctionAccess<V> access;
  access.get = std::move(get);
  access.set = std::move(set);
  return LaunchTween<PropertyTween<V, FunctionAccess<V>>>(target, std::move(access), to, duration);
}

template <int Axis>
TweenHandle LaunchAxis(const char* what, Node* target, std::function<Vector2()> get,
                       std::function<void(Vector2)> set, float to, float duration) {
  if (!CheckAccess(get, set, what)) return TweenHandle();
  Vector2AxisAccess<Axis> access;
  access.get = std::move(get);
  access.set = std::move(set);
  // The tweened type is float though the pair carries a Vector2; the access object converts
  // between them.
  return LaunchTween<PropertyTween<float, Vector2AxisAccess<Axis>>>(target, std::move(access), to, duration);
}

}  // namespace

TweenHandle DOFloat(Node* target, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
  return LaunchFunction<float>("DOFloat", target, std::move(get), std::move(set), to, duration);
}

TweenHandle DOFade(Node* target, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration) {
  return LaunchFunction<float>("DOFade", target, std::move(get), std::move(set), to, duration);
}

TweenHandle DOOrthoSize(Node* cameraNode, std::function<float()> get, std::function<void(float)> set,
                        float to, float duration) {
  return LaunchFunction<float>("DOOrthoSize", cameraNode, std::move(get), std::move(set), to, duration);
}

TweenHandle DOVector2(Node* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                      Vector2 to, float duration) {
  return LaunchFunction<Vector2>("DOVector2", target, std::move(get), std::move(set), to, duration);
}

TweenHandle DOAnchorPos(Node* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                        Vector2 to, float duration) {
  return LaunchFunction<Vector2>("DOAnchorPos", target, std::move(get), std::move(set), to, duration);
}

TweenHandle DOAnchorPosX(Node* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                         float x, float duration) {
  return LaunchAxis<0>("DOAnchorPosX", target, std::move(get), std::move(set), x, duration);
}

TweenHandle DOAnchorPosY(Node* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                         float y, float duration) {
  return LaunchAxis<1>("DOAnchorPosY", target, std::move(get), std::move(set), y, duration);
}

}  // namespace engine
