// The routine scheduler. It owns the frames of started routines and resumes
// them from the frame loop: time and condition waits in the routine stage,
// end-of-frame waits at the end of the frame, each in the order the
// routines were started.
//
// Stopping is safe from anywhere, the stopped routine itself included: a
// routine that is running (on the call stack) is only marked, keeps running
// up to its next wait and is destroyed there; one that is suspended is
// destroyed at once. A component's routines stop when its node is
// deactivated or destroyed (a disabled component keeps them).
//
// Game-time waits catch up within the frame: a wait made on resuming from
// a game-time wait counts from when that wait fell due, not from the
// frame's time, and when it too is already due the routine runs on at
// once. So a count-up stepping 0.015 s reaches 50 after 0.75 s at 60 or
// 30 frames per second instead of one step per frame.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

class Component;

class Routines {
 public:
  /// The one scheduler of the process (never destroyed, so late scene teardown may still call it).
  static Routines& Get();

  /// Starts `routine` owned by `owner` (null: by nobody) and runs it at once up to its first wait.
  /// An owner whose node is inactive cannot start routines: logged, empty handle.
  RoutineHandle Start(Routine routine, Component* owner = nullptr);
  /// Stops one routine; false when it had already ended. Any code may call it, the routine itself included.
  bool Stop(RoutineHandle handle);
  /// Stops `handle` only when `owner` started it (a component stops only its own routines).
  bool StopOwned(RoutineHandle handle, const Component* owner);
  /// Stops every routine started by `owner`.
  void StopAll(const Component* owner);
  /// True while the routine has neither finished nor been stopped.
  bool IsRunning(RoutineHandle handle) const;
  /// Routines started and not yet ended.
  int Count() const { return _running; }

  /// Frame loop, routine stage: resumes time waits and WaitUntil/WaitWhile whose condition holds.
  void Tick();
  /// Frame loop, end of frame: resumes the routines waiting for the end of this frame.
  void TickEndOfFrame();
  /// Destroys every routine (tests, world reset).
  void Reset();

  // --- used by the wait types -------------------------------------------------
  /// What a suspended routine waits for.
  enum class WaitKind : std::uint8_t { None, GameTime, RealTime, Until, While, EndOfFrame, NextFrame };
  /// Suspends the routine that `leaf` belongs to on a wait (time waits: `until` in seconds).
  void Suspend(Routine::Handle leaf, WaitKind kind, double until = 0, std::function<bool()> predicate = {});
  /// Runs a nested routine: returns the frame to continue with.
  std::coroutine_handle<> EnterChild(Routine::Handle parent, Routine::Handle child);
  /// A nested routine ended: returns the frame to continue with.
  std::coroutine_handle<> LeaveChild(Routine::Handle child);
  /// Game time a new WaitForSeconds counts from: the due time of the game-time wait being resumed, else now.
  double WaitBase() const;
  /// Marks the routine of `slot` stopped after an exception escaped it.
  void Fail(std::uint32_t slot);

 private:
  struct Slot {
    Routine::Handle root;
    Routine::Handle leaf;  // innermost frame, the one to resume
    const Component* owner = nullptr;
    std::function<bool()> predicate;
    double until = 0;
    long frame = 0;  // frame in which the current wait began
    std::uint32_t generation = 1;
    WaitKind wait = WaitKind::None;
    bool inUse = false;
    bool busy = false;  // on the call stack: resumed, or its condition is being asked
    bool stopped = false;
  };
  struct Entry {
    std::uint32_t slot;
    std::uint32_t generation;
  };
  Routines();
  Slot* Find(RoutineHandle h);
  const Slot* Find(RoutineHandle h) const;
  bool Live(const Entry& e) const;
  bool OwnerGone(const Slot& s) const;
  bool Ready(std::uint32_t index, double now, double real);
  void Resume(std::uint32_t index);
  void ResumeCatchingUp(std::uint32_t index, double now);
  void StopSlot(std::uint32_t index);
  void Free(std::uint32_t index);

  std::deque<Slot> _slots;  // a deque keeps slots in place while routines start more routines
  std::vector<std::uint32_t> _free;
  std::vector<Entry> _order;  // start order; dead entries are dropped after each tick
  std::vector<Entry> _endOfFrame;
  std::vector<Entry> _endOfFrameBatch;
  // each owner's routines in start order, so stopping them costs O(its routines), not O(all)
  std::unordered_map<const Component*, std::vector<Entry>> _byOwner;
  int _running = 0;
  double _waitBase = 0;
  bool _hasWaitBase = false;
};

}  // namespace engine
