// A tween moves one value over time. It starts by itself: it advances in the
// tween stage of every frame (after the routines) from the frame it was made
// in, reads its start value when its delay has passed, and is killed when it
// completes. The tween runner owns it in a slot; game code holds a
// TweenHandle (tween_handle.h) and never this object.
//
// A tween bound to a node dies with the node: it holds a reference that
// reads null once the node is freed, and is inactive from then on. Tweens appended to a Sequence
// are driven by the sequence and cannot be killed on their own.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/time/tween_handle.h"

namespace engine {

class Node;

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  /// Easing curve of each cycle (OutQuad unless set; sequences default to Linear).
  void SetEase(Ease ease);
  /// Seconds waited before the first cycle; set before the tween starts (or is appended).
  void SetDelay(float seconds);
  /// Number of cycles, -1 for endless; Yoyo runs every second cycle backwards. 0 counts as 1.
  void SetLoops(int loops, LoopType type = LoopType::Restart);
  /// True: advances with real time, ignoring the time scale.
  void SetUpdate(bool unscaledTime);
  /// True: the end value is an offset from the start value read when the tween starts.
  void SetRelative(bool relative = true);
  /// Called once when the tween reaches its end (or is killed with complete = true).
  void OnComplete(std::function<void()> callback);
  /// Called every frame the tween advances, after the value is set.
  void OnUpdate(std::function<void()> callback);

  /// Stops the tween; with `complete` it first jumps to its end and calls OnComplete. No-op once inactive.
  void Kill(bool complete = false);
  /// True until the tween completes, is killed or loses its node.
  bool IsActive() const { return _alive && !TargetLost(); }
  /// True while active (also during its delay).
  bool IsPlaying() const { return IsActive(); }
  /// True once it reached its end.
  bool IsComplete() const { return _complete; }
  /// Seconds of one cycle, or of the delay and every cycle; -1 when endless.
  float Duration(bool includeLoops = true) const;
  /// Cycles asked for (-1: endless).
  int Loops() const { return _loops; }
  /// The node the tween is bound to (null: none, or it died).
  Node* target() const { return _target.Get(); }

 protected:
  Tween(Node* target, float duration);
  /// Reads the start value; runs once, when the tween first applies a value.
  virtual void Startup() {}
  /// Sets the value for eased progress `e` (0 start, 1 end; Back curves go beyond).
  virtual void Apply(float e) { (void)e; }
  /// Shows the tween `position` seconds after its delay (0 to all cycles).
  virtual void GotoPosition(double position);
  /// Back to the start values, no callbacks (a restarting parent sequence).
  virtual void Rewind();
  /// To the end values of the current cycle (completing an endless tween).
  virtual void GotoCycleEnd(double position);
  /// Adds the slots of the tweens this one drives (a sequence's children), freed with it.
  virtual void CollectChildren(std::vector<std::uint32_t>& slots) const { (void)slots; }
  /// Called when the tween stops being active.
  virtual void OnDie() {}
  bool relative() const { return _relative; }
  /// Seconds a sequence reserves for this tween: delay and every cycle.
  double Span() const;
  bool endless() const { return _loops < 0; }

  NodeRef _target;
  double _duration = 0;
  Ease _ease = Ease::OutQuad;

 private:
  friend class TweenManager;
  friend class Sequence;
  void Advance(float dt);
  void Finish();
  void Die();
  void Show(double position);
  float EasedAt(double position) const;
  /// Bound to a node that has been freed since.
  bool TargetLost() const { return _bound && !_target.IsAlive(); }

  std::uint32_t _slot = 0;  // where the runner keeps it
  std::function<void()> _onComplete;
  std::function<void()> _onUpdate;
  double _elapsed = 0;  // seconds advanced, delay included (top-level tweens)
  float _delay = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _alive = true;
  bool _complete = false;
  bool _started = false;  // start values read
  bool _nested = false;   // driven by a sequence
  bool _bound = false;    // made with a target node
  bool _unscaled = false;
  bool _relative = false;
};

}  // namespace engine
