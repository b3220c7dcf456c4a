#include "engine/scene/component.h"

#include <utility>

#include "engine/time/routines.h"

namespace engine {

RoutineHandle Component::StartRoutine(Routine routine) {
  return Routines::Get().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  Routines::Get().StopOwned(handle, this);
}

void Component::StopAllRoutines() {
  Routines::Get().StopAll(this);
}

}  // namespace engine
