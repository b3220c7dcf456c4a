/*
 * Moves a component between live and not live, keeping its registry entry, its callbacks and the
 * _live flag in step. Flags change before the callbacks run, so a callback that comes back into
 * this code does not repeat them.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/time/routines.h"

namespace engine {

Component::Component() : _ref(detail::ComponentSlots::Acquire(this)) {}

Component::~Component() {
  detail::ComponentSlots::Release(_ref);
}

void ComponentActivate(Component* c) {
  Node* n = c->node();
  if (c->isDestroyed()) return;
  // Awake runs even for a disabled component, but only once.
  if (!c->_awoken) {
    c->_awoken = true;
    c->Awake();
  }
  // Tested after Awake, which may itself have disabled or destroyed the component or deactivated
  // its node.
  if (c->_enabled && n->activeInHierarchy() && !c->_live && !c->isDestroyed()) {
    c->_live = true;
    ComponentRegistry::Get().Add(c);
    c->OnEnable();
  }
}

void ComponentDeactivateEx(Component* c, bool nodeGoingAway) {
  if (!c->_live) return;
  c->_live = false;
  ComponentRegistry::Get().Remove(c);
  c->OnDisable();
  // Comes after OnDisable, so routines started there are stopped too.
  if (nodeGoingAway) c->StopAllRoutines();
}

void ComponentDeactivate(Component* c) {
  ComponentDeactivateEx(c, true);
}

void Component::SetEnabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  if (!_node || !_node->activeInHierarchy()) return;
  if (value)
    ComponentActivate(this);
  else
    ComponentDeactivateEx(this, false);  // a disabled component keeps its routines
}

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
