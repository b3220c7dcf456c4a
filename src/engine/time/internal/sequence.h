// A sequence is a tween made of tweens, intervals and callbacks placed on
// one timeline. It drives its children: each reads its start value when the
// timeline first reaches it, and a restarting loop rewinds them (latest
// first) to those start values. Build it before it starts (in the frame it
// was made); it cannot change afterwards. Game code builds it through a
// SequenceHandle; the children stay in the runner's slots, freed with the
// sequence.
#pragma once
#include <functional>
#include <vector>

#include "engine/time/internal/tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  /// Use Tweens::Sequence(); bound to `target` (dies with it) when not null.
  explicit Sequence(Node* target);

  /// Adds `tween` after everything added so far (null: logged, nothing added).
  void Append(Tween* tween);
  /// Adds `tween` at the start of the last thing added (tween, interval or callback).
  void Join(Tween* tween);
  /// Adds `tween` at `atPosition` seconds from the start of the sequence.
  void Insert(float atPosition, Tween* tween);
  /// Adds `seconds` of nothing at the end.
  void AppendInterval(float seconds);
  /// Adds `seconds` of nothing at the start, moving everything later.
  void PrependInterval(float seconds);
  /// Calls `callback` when the timeline reaches the current end.
  void AppendCallback(std::function<void()> callback);
  /// Calls `callback` when the timeline reaches `atPosition` seconds.
  void InsertCallback(float atPosition, std::function<void()> callback);
  /// Logs that `what` was asked of a sequence, or given a tween, that is no longer active.
  static void LogGone(const char* what, const char* who);

 private:
  struct Child {
    Tween* tween = nullptr;          // null for a callback; held by the runner while the sequence is
    std::function<void()> callback;  // called when the timeline passes `start`
    double start = 0;
    double span = 0;
  };
  bool CanChange(const char* what) const;
  bool Adopt(Tween* tween, const char* what);
  void Place(Tween* tween, double at);
  void PlaceCallback(double atPosition, std::function<void()> callback, const char* what);

  void GotoPosition(double position) override;
  void Rewind() override;
  void GotoCycleEnd(double position) override;
  void CollectChildren(std::vector<std::uint32_t>& slots) const override;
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
