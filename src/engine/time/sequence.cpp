#include "engine/time/internal/sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/debug_log.h"
#include "engine/time/internal/tween_manager.h"

// Playing the timeline. Each step moves the shown position from `from` to
// `to` inside one cycle. Forward, children are visited in the order they were
// added and a child is shown when its span overlaps (from, to]; callbacks
// fire when their time lies in (from, to]. Backward (a yoyo cycle) mirrors
// this in reverse order. A new restarting cycle starts from -1 so that what
// sits at 0 runs again. Steps that cross cycle ends are split at the ends.

namespace engine {

namespace {
constexpr int kMaxCyclesPerStep = 1000;  // a tiny cycle in an endless loop must not stall a frame

void Call(const std::function<void()>& callback) {
  if (!callback) return;
  TweenManager::CallbackScope scope;
  callback();
}
}  // namespace

Sequence::Sequence(Node* target) : Tween(target, 0) {
  _ease = Ease::Linear;
}

void Sequence::LogGone(const char* what, const char* who) {
  Debug::LogWarning(std::string("Sequence.") + what + ": the " + who + " is no longer active");
}

bool Sequence::CanChange(const char* what) const {
  if (!_alive) {
    LogGone(what, "sequence");
    return false;
  }
  if (_started || _nested) {
    Debug::LogError(std::string("Sequence.") + what +
                    ": a sequence cannot change once it started or was nested");
    return false;
  }
  return true;
}

bool Sequence::Adopt(Tween* tween, const char* what) {
  if (!CanChange(what)) return false;
  if (!tween || tween == this) {
    Debug::LogError(std::string("Sequence.") + what + ": no tween given");
    return false;
  }
  if (tween->_nested) {
    Debug::LogError(std::string("Sequence.") + what + ": the tween is already inside a sequence");
    return false;
  }
  if (!tween->_alive) {
    LogGone(what, "tween");
    return false;
  }
  if (tween->endless()) {
    Debug::LogWarning(std::string("Sequence.") + what + ": endless loops inside a sequence run once");
    tween->_loops = 1;
  }
  tween->_nested = true;  // the runner drops it from its own list after this frame's stage
  tween->_elapsed = 0;
  return true;
}

void Sequence::Place(Tween* tween, double at) {
  const double span = tween->Span();
  _children.push_back({tween, {}, at, span});
  _duration = std::max(_duration, at + span);
  _lastStart = at;
}

void Sequence::Append(Tween* tween) {
  if (Adopt(tween, "Append")) Place(tween, _duration);
}

void Sequence::Join(Tween* tween) {
  if (Adopt(tween, "Join")) Place(tween, _lastStart);
}

void Sequence::Insert(float atPosition, Tween* tween) {
  if (Adopt(tween, "Insert")) Place(tween, std::max(0.f, atPosition));
}

void Sequence::AppendInterval(float seconds) {
  if (!CanChange("AppendInterval")) return;
  _lastStart = _duration;
  _duration += std::max(0.f, seconds);
}

void Sequence::PrependInterval(float seconds) {
  if (!CanChange("PrependInterval") || seconds <= 0) return;
  for (Child& c : _children) c.start += seconds;
  _duration += seconds;
  _lastStart = 0;
}

void Sequence::AppendCallback(std::function<void()> callback) {
  PlaceCallback(_duration, std::move(callback), "AppendCallback");
}

void Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  PlaceCallback(atPosition, std::move(callback), "InsertCallback");
}

void Sequence::PlaceCallback(double atPosition, std::function<void()> callback, const char* what) {
  if (!CanChange(what)) return;
  const double at = std::max(0.0, atPosition);
  _children.push_back({nullptr, std::move(callback), at, 0});
  _duration = std::max(_duration, at);
  _lastStart = at;
}

// --- playing ----------------------------------------------------------------

void Sequence::GotoPosition(double position) {
  if (TargetLost()) return;
  _started = true;
  if (_duration <= 0) {
    RunZeroLength();
    return;
  }
  long cycle = static_cast<long>(std::floor(position / _duration));
  double local = position - static_cast<double>(cycle) * _duration;
  if (!endless() && cycle >= _loops) {
    cycle = _loops - 1;
    local = _duration;
  }
  if (cycle - _cycle > kMaxCyclesPerStep) {
    _cycle = cycle - 1;  // skip cycles nobody could see
    _timeline = _duration;
  }
  while (_alive && _cycle < cycle) {
    MoveLocal(_duration);
    ++_cycle;
    EnterCycle(true);
  }
  while (_alive && _cycle > cycle) {
    MoveLocal(0);
    --_cycle;
    EnterCycle(false);
  }
  if (_alive) MoveLocal(local);
}

void Sequence::MoveLocal(double local) {
  double u = local / _duration;
  if (_loopType == LoopType::Yoyo && (_cycle & 1)) u = 1 - u;
  const double eased = _ease == Ease::Linear ? u : Evaluate(_ease, static_cast<float>(u));
  const double to = _duration * std::clamp(eased, 0.0, 1.0);
  const double from = _timeline;
  _timeline = to;
  Run(from, to);
}

void Sequence::EnterCycle(bool forward) {
  if (_loopType == LoopType::Yoyo) return;  // runs on from where it turned
  if (forward) {
    RewindChildren();
    _timeline = -1;
  } else {
    FastForwardChildren();
    _timeline = _duration;
  }
}

void Sequence::Run(double from, double to) {
  if (to >= from) {
    for (size_t i = 0; i < _children.size() && _alive; ++i) {
      Child& c = _children[i];
      const double end = c.start + c.span;
      if (!c.tween) {
        if (c.start > from && c.start <= to) Call(c.callback);
      } else if (end > from && c.start <= to) {
        ShowChild(c, to);
        if (end <= to && c.tween->_alive) {
          c.tween->_complete = true;
          Call(c.tween->_onComplete);
        }
      }
    }
    return;
  }
  for (size_t i = _children.size(); i-- > 0 && _alive;) {
    Child& c = _children[i];
    const double end = c.start + c.span;
    if (!c.tween) {
      if (c.start < from && c.start >= to) Call(c.callback);
    } else if (c.start < from && end >= to) {
      ShowChild(c, to);
    }
  }
}

void Sequence::ShowChild(Child& c, double to) {
  Tween& t = *c.tween;
  const double local = to - c.start - t._delay;
  if (local < 0) {
    if (t._started) t.GotoPosition(0);  // back inside the child's delay: its start values
    return;
  }
  t.GotoPosition(std::min(local, t._duration * std::max(1, t._loops)));
  if (t._onUpdate && t._alive) Call(t._onUpdate);
}

void Sequence::RunZeroLength() {
  const int times = endless() ? 1 : _loops;  // endless: one pass per frame
  for (int i = 0; i < times && _alive; ++i) Run(-1, 0);
}

void Sequence::RewindChildren() {
  for (size_t i = _children.size(); i-- > 0;)
    if (_children[i].tween) _children[i].tween->Rewind();
}

void Sequence::FastForwardChildren() {
  for (Child& c : _children)
    if (c.tween) c.tween->GotoPosition(c.tween->_duration * std::max(1, c.tween->_loops));
}

void Sequence::Rewind() {
  if (!_started) return;
  RewindChildren();
  _cycle = 0;
  _timeline = -1;
  _complete = false;
}

void Sequence::GotoCycleEnd(double position) {
  (void)position;
  _started = true;
  if (_duration <= 0) {
    RunZeroLength();
    return;
  }
  MoveLocal(_duration);
}

void Sequence::CollectChildren(std::vector<std::uint32_t>& slots) const {
  for (const Child& c : _children)
    if (c.tween) slots.push_back(c.tween->_slot);
}

void Sequence::OnDie() {
  for (Child& c : _children)
    if (c.tween) c.tween->Die();
}

}  // namespace engine
