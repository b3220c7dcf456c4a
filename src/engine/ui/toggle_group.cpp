/*
 * Keeps the member list and enforces the single choice by writing the members' state directly,
 * while Toggle decides when to call in.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : _toggles)
    if (t) out.push_back(t);
  return out;
}

void ToggleGroup::Register(Toggle* t) {
  // Joining is also when entries of freed toggles are dropped; a second Register of the same
  // toggle adds nothing.
  std::erase_if(_toggles, [](const Ref<Toggle>& r) { return !r; });
  if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(t)) == _toggles.end()) _toggles.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase(_toggles, Ref<Toggle>(t));
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Iterates a copy, so listeners may change the membership during the loop.
  for (Toggle* t : toggles())
    if (t != on && t->_isOn) {
      t->_isOn = false;
      t->ShowGraphic();
      if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
  const auto all = toggles();
  return std::any_of(all.begin(), all.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : toggles())
    if (t->_isOn) {
      // Going through Set would turn the last toggle back on when switching off is not allowed.
      t->_isOn = false;
      t->ShowGraphic();
      if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::OnDestroy() {
  for (Toggle* t : toggles()) t->_group = nullptr;
  _toggles.clear();
}

}  // namespace engine
