/*
 * Clicks and setters meet in Set, which stores the value, lets an active group correct it,
 * refreshes the graphic and then notifies.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetGraphic(Graphic* g) {
  if (_graphic && _graphic != g) _graphic->SetCrossFadeColor(Color::white());
  _graphic = g;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (g == _group) return;
  if (_group) _group->Unregister(this);
  _group = g;
  if (_group) {
    _group->Register(this);
    // A toggle that joins while on switches the other members off.
    if (_isOn) _group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == _isOn) return;
  _isOn = on;
  if (_group && _group->isActiveAndEnabled() && isActiveAndEnabled()) {
    // Switching off the last member that is on, when the group forbids it, restores the value to
    // on; it then differs from the request, so no event is raised.
    if (_isOn || (!_group->AnyTogglesOn() && !_group->allowSwitchOff())) {
      _isOn = true;
      _group->NotifyToggleOn(this, notify);
    }
  }
  ShowGraphic();
  if (notify && _isOn == on) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
  if (!_graphic) return;
  Color c = _graphic->crossFadeColor();
  _graphic->SetCrossFadeColor({c.r, c.g, c.b, _isOn ? 1.f : 0.f});
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (_group) _group->Unregister(this);
  _group = nullptr;
}

}  // namespace engine
