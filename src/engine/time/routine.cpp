#include "engine/time/routine.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/platform/debug_log.h"
#include "engine/time/routines.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  return Routines::Get().IsRunning(*this);
}

Routine::Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (_h) _h.destroy();
    _h = std::exchange(o._h, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_h) _h.destroy();
}

Routine::Handle Routine::Release() noexcept {
  return std::exchange(_h, {});
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  return Routines::Get().LeaveChild(h);
}

void Routine::promise_type::unhandled_exception() const noexcept {
  // A routine that throws stops, like any other failure of one routine; the game keeps running.
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Routine stopped by an exception");
  }
  Routines::Get().Fail(slot);
}

Routine::ChildAwaiter::ChildAwaiter(ChildAwaiter&& o) noexcept : _child(std::exchange(o._child, {})) {}

Routine::ChildAwaiter::~ChildAwaiter() {
  // Still owned here when the awaiting routine is destroyed while the nested one runs.
  if (_child) _child.destroy();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  return Routines::Get().EnterChild(parent, _child);
}

void Routine::ChildAwaiter::await_resume() noexcept {
  // The nested routine sits at its final suspension: its frame can go now.
  if (_child) _child.destroy();
  _child = {};
}

}  // namespace engine
