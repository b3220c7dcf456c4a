// A tween of one value read and written through an accessor. The accessor
// says how to read and write the value (a node transform, or any getter and
// setter) and how to measure the change from start to end (angles take the
// short way round). Used by the tween shortcuts; not for game code.
#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/internal/tween.h"
#include "engine/time/internal/tween_manager.h"

namespace engine {

/// Change of a plain value from `from` to `to`.
template <class V>
struct LinearChange {
  /// End minus start.
  static V Change(V from, V to) { return to - from; }
};

template <class V, class Access>
class PropertyTween final : public Tween {
 public:
  /// Tweens the value behind `access` to `to` over `duration` seconds; bound to `target` when not null.
  PropertyTween(Node* target, Access access, V to, float duration)
      : Tween(target, duration), _access(std::move(access)), _to(to) {}

 private:
  void Startup() override {
    _from = _access.Get(_target);
    _change = relative() ? _to : Access::Change(_from, _to);
  }
  void Apply(float e) override { _access.Set(_target, _from + _change * e); }

  Access _access;
  V _to;
  V _from{};
  V _change{};
};

/// A value reached through a getter and a setter (fades, anchored positions, camera sizes).
template <class V>
struct FunctionAccess : LinearChange<V> {
  std::function<V()> get;
  std::function<void(V)> set;
  /// Reads and writes through the functions; the node only binds the tween's lifetime.
  V Get(Node*) const { return get(); }
  void Set(Node*, V v) const { set(v); }
};

/// Makes a tween and hands it to the runner, which owns it.
template <class T, class... Args>
TweenHandle LaunchTween(Args&&... args) {
  return TweenManager::Get().Add(std::make_unique<T>(std::forward<Args>(args)...));
}

}  // namespace engine
