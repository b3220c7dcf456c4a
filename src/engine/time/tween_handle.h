// What game code holds of a tween or a sequence: a value handle (the slot
// the tween runner keeps it in, and that slot's generation). The runner owns
// every tween; a handle never keeps one alive. Once the tween completed, was
// killed or lost its node, every call on its handles does nothing and the
// queries answer "not active", also after the slot was given to a new tween.
// Handles are cheap to copy and safe to capture in callbacks.
//   TweenHandle t = DOScale(node, 1.2f, 0.1f).SetEase(Ease::OutSine).OnComplete(...);
//   t.Kill();
#pragma once
#include <cstdint>
#include <functional>

#include "engine/time/ease.h"
#include "engine/time/routine_waits.h"

namespace engine {

class Node;
class Tween;
class Sequence;

/// How a looping tween starts its next cycle: from the start again, or running back.
enum class LoopType { Restart, Yoyo };

class TweenHandle {
 public:
  /// An empty handle: refers to no tween (what a factory gives for bad input).
  TweenHandle() = default;

  /// Easing curve of each cycle (OutQuad unless set; sequences default to Linear).
  TweenHandle SetEase(Ease ease) const;
  /// Seconds waited before the first cycle; set before the tween starts (or is appended).
  TweenHandle SetDelay(float seconds) const;
  /// Number of cycles, -1 for endless; Yoyo runs every second cycle backwards. 0 counts as 1.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// True: advances with real time, ignoring the time scale.
  TweenHandle SetUpdate(bool unscaledTime) const;
  /// True: the end value is an offset from the start value read when the tween starts.
  TweenHandle SetRelative(bool relative = true) const;
  /// Called once when the tween reaches its end (or is killed with complete = true).
  TweenHandle OnComplete(std::function<void()> callback) const;
  /// Called every frame the tween advances, after the value is set.
  TweenHandle OnUpdate(std::function<void()> callback) const;

  /// Stops the tween; with `complete` it first jumps to its end and calls OnComplete. No-op once inactive.
  void Kill(bool complete = false) const;
  /// True until the tween completes, is killed or loses its node.
  bool IsActive() const;
  /// True while active (also during its delay).
  bool IsPlaying() const { return IsActive(); }
  /// A routine wait that ends when this tween completes or dies (polled once per frame).
  WaitUntil WaitForCompletion() const;
  /// Seconds of one cycle, or of the delay and every cycle; -1 when endless; 0 once the tween is gone.
  float Duration(bool includeLoops = true) const;
  /// Cycles asked for (-1: endless; 0 once the tween is gone).
  int Loops() const;
  /// The node the tween is bound to (null: none, it died, or the tween is gone).
  Node* target() const;

  /// The runner's slot it refers to (0: none); a later tween may hold the same slot with a new generation.
  std::uint32_t slot() const { return _slot; }
  /// True when the handle came from a factory (the tween may have ended since; see IsActive).
  explicit operator bool() const { return _generation != 0; }
  /// Same slot and generation: the same tween.
  bool operator==(const TweenHandle&) const = default;

 protected:
  friend class TweenManager;
  friend class SequenceHandle;
  TweenHandle(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
  /// The tween while the runner still holds it (it may be dead already); null once its slot was freed.
  Tween* Get() const;
  /// The same, but only while the tween is alive.
  Tween* Live() const;

  std::uint32_t _slot = 0;  // 0: no tween
  std::uint32_t _generation = 0;
};

/// A handle to a sequence: a tween made of tweens, intervals and callbacks on one timeline.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;

  /// Adds `tween` after everything added so far.
  SequenceHandle Append(TweenHandle tween) const;
  /// Adds `tween` at the start of the last thing added (tween, interval or callback).
  SequenceHandle Join(TweenHandle tween) const;
  /// Adds `tween` at `atPosition` seconds from the start of the sequence.
  SequenceHandle Insert(float atPosition, TweenHandle tween) const;
  /// Adds `seconds` of nothing at the end.
  SequenceHandle AppendInterval(float seconds) const;
  /// Adds `seconds` of nothing at the start, moving everything later.
  SequenceHandle PrependInterval(float seconds) const;
  /// Calls `callback` when the timeline reaches the current end.
  SequenceHandle AppendCallback(std::function<void()> callback) const;
  /// Calls `callback` when the timeline reaches `atPosition` seconds.
  SequenceHandle InsertCallback(float atPosition, std::function<void()> callback) const;

  /// Eases the whole timeline (Linear unless set).
  SequenceHandle SetEase(Ease ease) const;
  /// Seconds before the timeline starts.
  SequenceHandle SetDelay(float seconds) const;
  /// Cycles of the whole timeline (-1: endless); Restart rewinds every child, Yoyo plays it backwards.
  SequenceHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// True: runs on real time.
  SequenceHandle SetUpdate(bool unscaledTime) const;
  /// Called once after the last cycle (or on Kill(true)).
  SequenceHandle OnComplete(std::function<void()> callback) const;
  /// Called every frame the sequence advances.
  SequenceHandle OnUpdate(std::function<void()> callback) const;

 private:
  friend class TweenManager;
  explicit SequenceHandle(TweenHandle h) : TweenHandle(h) {}
  /// The sequence while the runner holds it; null once its slot was freed.
  Sequence* GetSequence() const;
};

}  // namespace engine
