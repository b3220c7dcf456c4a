// A sequence is a tween made of tweens, intervals and callbacks placed on
// one timeline. It drives its children: each reads its start value when the
// timeline first reaches it, and a restarting loop rewinds them (latest
// first) to those start values. Build it before it starts (in the frame it
// was made); it cannot change afterwards.
#pragma once
#include <functional>
#include <vector>

#include "engine/time/tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  /// Use Tweens::Sequence(); bound to `target` (dies with it) when not null.
  explicit Sequence(Node* target);

  /// Adds `tween` after everything added so far.
  SequencePtr Append(TweenPtr tween);
  /// Adds `tween` at the start of the last thing added (tween, interval or callback).
  SequencePtr Join(TweenPtr tween);
  /// Adds `tween` at `atPosition` seconds from the start of the sequence.
  SequencePtr Insert(float atPosition, TweenPtr tween);
  /// Adds `seconds` of nothing at the end.
  SequencePtr AppendInterval(float seconds);
  /// Adds `seconds` of nothing at the start, moving everything later.
  SequencePtr PrependInterval(float seconds);
  /// Calls `callback` when the timeline reaches the current end.
  SequencePtr AppendCallback(std::function<void()> callback);
  /// Calls `callback` when the timeline reaches `atPosition` seconds.
  SequencePtr InsertCallback(float atPosition, std::function<void()> callback);

  /// Eases the whole timeline (Linear unless set).
  SequencePtr SetEase(Ease ease);
  /// Seconds before the timeline starts.
  SequencePtr SetDelay(float seconds);
  /// Cycles of the whole timeline (-1: endless); Restart rewinds every child, Yoyo plays it backwards.
  SequencePtr SetLoops(int loops, LoopType type = LoopType::Restart);
  /// True: runs on real time.
  SequencePtr SetUpdate(bool unscaledTime);
  /// Called once after the last cycle (or on Kill(true)).
  SequencePtr OnComplete(std::function<void()> callback);
  /// Called every frame the sequence advances.
  SequencePtr OnUpdate(std::function<void()> callback);

 private:
  struct Child {
    TweenPtr tween;                  // null for a callback
    std::function<void()> callback;  // called when the timeline passes `start`
    double start = 0;
    double span = 0;
  };
  SequencePtr Self();
  bool CanChange(const char* what) const;
  bool Adopt(const TweenPtr& tween, const char* what);
  void Place(TweenPtr tween, double at);

  void GotoPosition(double position) override;
  void Rewind() override;
  void GotoCycleEnd(double position) override;
  void ReleaseCallbacks() override;
  void OnDie() override;

  void MoveLocal(double local);
  void EnterCycle(bool forward);
  void Run(double from, double to);
  void RunZeroLength();
  void ShowChild(Child& c, double to);
  void RewindChildren();
  void FastForwardChildren();

  std::vector<Child> _children;
  double _lastStart = 0;
  long _cycle = 0;
  double _timeline = -1;  // position shown last; -1 before the cycle's first step
};

}  // namespace engine
