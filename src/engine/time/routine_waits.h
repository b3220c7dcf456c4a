// What a routine can wait for (each type is an awaiter: `co_await WaitForSeconds(1)`). Every wait gives up at
// least the rest of the current frame: time and condition waits are checked in the routine stage of later
// frames (after Update, before tweens advance); end-of-frame waits resume after rendering, before deferred
// destroys. One exception: a game-time wait made right after another one counts from when the first fell
// due and, when already due, resumes in the same routine stage (waits shorter than a frame keep time).
#pragma once
#include <functional>

#include "engine/time/routine.h"

namespace engine {

/// Waits `seconds` of game time (scaled; stands still while time stands still); see above for chained waits.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits until `predicate` returns true; it is first asked on the next frame, then once per frame.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

/// Waits while `predicate` returns true (the opposite of WaitUntil).
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

/// Waits for the end of this frame (after rendering); awaited at the end of a frame, the next frame's end.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits one frame: resumes in the next frame's routine stage.
struct WaitForNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
