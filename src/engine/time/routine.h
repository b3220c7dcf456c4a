// A routine is a C++20 coroutine that waits across frames:
//
//   Routine Blink() {
//     co_await WaitForSeconds(2);   // game time
//     co_await CloseEyes();         // another routine, run to its end
//   }
//   StartRoutine(Blink());
//
// A Routine starts suspended and owns its frame until it is started; the
// scheduler (Routines) then owns it and resumes it from the frame loop.
// Awaiting a Routine runs it inside the awaiting one: both belong to the same
// started routine, so stopping it destroys the whole chain of frames.
// Lambdas with captures make poor routine bodies (the closure dies before
// the frame); use member functions or pass values as parameters.
#pragma once
#include <coroutine>
#include <cstdint>

namespace engine {

/// Names one started routine; safe to keep and to pass to StopRoutine after the routine has ended.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  /// True when the handle came from a start (the routine may have ended since).
  explicit operator bool() const { return generation != 0; }
  bool operator==(const RoutineHandle&) const = default;
  /// True while the routine has neither finished nor been stopped.
  bool IsRunning() const;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// Slot number of frames that belong to no started routine yet.
  static constexpr std::uint32_t kNoSlot = 0xffffffffu;

  /// Hands control back to the awaiting routine when a nested one ends.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  /// The coroutine protocol; the frame records which started routine it belongs to.
  struct promise_type {
    std::uint32_t slot = kNoSlot;
    Handle parent;  // the routine awaiting this one; null for the started one
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept;
  };

  /// Runs a nested routine to its end inside the awaiting one; owns the nested frame meanwhile.
  class ChildAwaiter {
   public:
    explicit ChildAwaiter(Handle child) : _child(child) {}
    ChildAwaiter(ChildAwaiter&& o) noexcept;
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    ~ChildAwaiter();
    bool await_ready() const noexcept { return !_child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept;

   private:
    Handle _child;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept;
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// `co_await Other()` runs Other to completion inside this routine.
  ChildAwaiter operator co_await() && noexcept { return ChildAwaiter(Release()); }
  /// Gives up the frame (the scheduler takes it when the routine starts).
  Handle Release() noexcept;
  /// True while this object still owns a frame.
  explicit operator bool() const { return static_cast<bool>(_h); }

 private:
  explicit Routine(Handle h) : _h(h) {}
  Handle _h;
};

}  // namespace engine
