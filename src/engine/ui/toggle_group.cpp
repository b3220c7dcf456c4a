#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* t) {
  if (std::find(_toggles.begin(), _toggles.end(), t) == _toggles.end()) _toggles.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase(_toggles, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  std::vector<Toggle*> others = _toggles;
  for (Toggle* t : others)
    if (t != on && t->_isOn) {
      t->_isOn = false;
      t->ShowGraphic();
      if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : _toggles)
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  std::vector<Toggle*> all = _toggles;
  for (Toggle* t : all)
    if (t->_isOn) {
      t->_isOn = false;
      t->ShowGraphic();
      if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::OnDestroy() {
  for (Toggle* t : _toggles) t->_group = nullptr;
  _toggles.clear();
}

void ToggleGroup::OnComponentFreed(Component* gone) {
  std::erase_if(_toggles, [gone](Toggle* t) { return static_cast<Component*>(t) == gone; });
}

}  // namespace engine
