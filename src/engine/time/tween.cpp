/*
 * Moves a value over time: Advance adds the frame's seconds, takes off the delay and passes the
 * position to the virtual GotoPosition, which here goes through Show and EasedAt to Apply. Startup
 * waits for the first shown position, so nothing is read from the target during the delay. Advance
 * and Kill end a tween through Die, by way of Finish when it completes, and both ignore a tween
 * that is already dead.
 */
#include "engine/time/internal/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/time/internal/tween_manager.h"

namespace engine {

namespace {
// Elapsed time is a sum of float frame steps; this close to the end counts as the end.
constexpr double kEndSlack = 1e-5;
}  // namespace

Tween::Tween(Node* target, float duration)
    : _target(target), _duration(std::max(0.f, duration)), _bound(target != nullptr) {}

void Tween::SetEase(Ease ease) {
  _ease = ease;
}

void Tween::SetDelay(float seconds) {
  _delay = std::max(0.f, seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
  _loops = loops < 0 ? -1 : std::max(1, loops);
  _loopType = type;
}

void Tween::SetUpdate(bool unscaledTime) {
  _unscaled = unscaledTime;
}

void Tween::SetRelative(bool relative) {
  _relative = relative;
}

void Tween::OnComplete(std::function<void()> callback) {
  _onComplete = std::move(callback);
}

void Tween::OnUpdate(std::function<void()> callback) {
  _onUpdate = std::move(callback);
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return static_cast<float>(_duration);
  if (endless()) return -1;
  return static_cast<float>(_delay + _duration * _loops);
}

// Unlike Duration, this counts an endless tween as one cycle, so the result stays finite: delay 1,
// duration 2 and 3 loops give 7, endless gives 3.
double Tween::Span() const {
  return _delay + _duration * std::max(1, _loops);
}

void Tween::Kill(bool complete) {
  if (!_alive) return;
  if (_nested) {
    Debug::LogWarning("Tween.Kill: a tween inside a sequence is driven by its sequence; kill the sequence");
    return;
  }
  if (!complete || TargetLost()) {
    Die();
    return;
  }
  TweenManager::CallbackScope scope;  // setters and callbacks below must not see this tween freed
  const double position = std::max(0.0, _elapsed - _delay);
  // An endless tween has no last position, so it jumps to the end of the cycle it is in.
  if (endless())
    GotoCycleEnd(position);
  else
    GotoPosition(_duration * _loops);
  if (_alive) Finish();
}

void Tween::Advance(float dt) {
  if (!_alive) return;
  _elapsed += dt;
  if (_elapsed < _delay) return;
  double position = _elapsed - _delay;
  const double full = _duration * std::max(1, _loops);
  // Three cycles of 1 second make full 3; a position of 2.999995 is within the slack and snaps to
  // 3.
  const bool done = !endless() && position >= full - kEndSlack;
  if (done) position = full;
  GotoPosition(position);
  if (!_alive) return;  // killed by one of its own callbacks
  if (_onUpdate) {
    TweenManager::CallbackScope scope;
    _onUpdate();
  }
  if (done && _alive) Finish();
}

void Tween::Finish() {
  _complete = true;
  // Dead before the callback runs, so a Kill from inside it returns at once and cannot complete
  // the tween again.
  Die();
  if (_onComplete) {
    TweenManager::CallbackScope scope;
    _onComplete();
  }
}

void Tween::Die() {
  if (!_alive) return;
  _alive = false;
  TweenManager::Get().Unbind(this);
  OnDie();
}

float Tween::EasedAt(double position) const {
  long cycle = 0;
  double u = 1;
  if (_duration > 0) {
    cycle = static_cast<long>(std::floor(position / _duration));
    u = position / _duration - static_cast<double>(cycle);
    // With duration 2 and 3 loops, position 6 gives cycle 3 and u 0, the start of a fourth cycle;
    // this turns it into the end of cycle 2.
    if (!endless() && cycle >= _loops) {
      cycle = _loops - 1;
      u = 1;
    }
  } else if (!endless()) {
    cycle = _loops - 1;  // a zero-length tween shows the end of its last cycle at once
  }
  if (_loopType == LoopType::Yoyo && (cycle & 1)) u = 1 - u;
  return Evaluate(_ease, static_cast<float>(u));
}

void Tween::Show(double position) {
  if (TargetLost()) return;  // inside a sequence it stays silent; the sequence keeps its timing
  if (!_started) {
    _started = true;
    Startup();
  }
  Apply(EasedAt(position));
}

void Tween::GotoPosition(double position) {
  Show(position);
}

void Tween::Rewind() {
  if (_started && !TargetLost()) Apply(EasedAt(0));
  _complete = false;
}

void Tween::GotoCycleEnd(double position) {
  if (_duration <= 0) {
    Show(position);
    return;
  }
  if (TargetLost()) return;
  if (!_started) {
    _started = true;
    Startup();
  }
  // the cycle that `position` lies in, its end included
  const long cycle = std::max(0L, static_cast<long>(std::ceil(position / _duration)) - 1);
  // With duration 2, position 4 gives cycle 1, where floor would already give 2. In a yoyo, odd
  // cycles end back at the start value.
  Apply(Evaluate(_ease, _loopType == LoopType::Yoyo && (cycle & 1) ? 0.f : 1.f));
}

}  // namespace engine
