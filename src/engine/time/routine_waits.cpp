/*
 * Each wait becomes one Suspend call that tells the scheduler the kind of wait and its due time or
 * condition; resuming is left to the scheduler.
 */
#include "engine/time/routine_waits.h"

#include "engine/time/game_clock.h"
#include "engine/time/routines.h"

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Routines::Get().Suspend(h, Routines::WaitKind::GameTime, Routines::Get().WaitBase() + seconds);
}

// Counts from the present moment, with no catching up from an earlier wait.
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Routines::Get().Suspend(h, Routines::WaitKind::RealTime, Time::realtimeSinceStartup() + seconds);
}

// The condition moves into the scheduler's slot, so a wait object serves one await.
void WaitUntil::await_suspend(Routine::Handle h) {
  Routines::Get().Suspend(h, Routines::WaitKind::Until, 0, std::move(predicate));
}

void WaitWhile::await_suspend(Routine::Handle h) {
  Routines::Get().Suspend(h, Routines::WaitKind::While, 0, std::move(predicate));
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  Routines::Get().Suspend(h, Routines::WaitKind::EndOfFrame);
}

void WaitForNextFrame::await_suspend(Routine::Handle h) const {
  Routines::Get().Suspend(h, Routines::WaitKind::NextFrame);
}

}  // namespace engine
