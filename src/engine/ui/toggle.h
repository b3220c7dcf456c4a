// An on/off control: a click flips isOn and tells onValueChanged; the
// checkmark graphic shows only while on. In a ToggleGroup turning one on
// turns the others off.
#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  /// Called with the new value whenever isOn changes through SetIsOn or a click.
  UiEvent<bool> onValueChanged;

  /// Current value.
  bool isOn() const { return _isOn; }
  /// Sets the value, keeps the group consistent and notifies listeners when it changed.
  void SetIsOn(bool on) { Set(on, true); }
  /// Sets the value without notifying listeners (restoring saved state).
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  /// Shown while on (its alpha is switched); not owned.
  Graphic* graphic() const { return _graphic; }
  void SetGraphic(Graphic* g);
  /// Group this toggle belongs to, or null; not owned.
  ToggleGroup* group() const { return _group; }
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool _isOn = false;
  Ref<Graphic> _graphic;
  Ref<ToggleGroup> _group;
};

}  // namespace engine
