// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  /// When false, the toggle that is on cannot be clicked off.
  bool allowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool v) { _allowSwitchOff = v; }
  /// Turns every member but `on` off (with notification).
  void NotifyToggleOn(Toggle* on, bool notify = true);
  /// True when a member is on.
  bool AnyTogglesOn() const;
  /// Members that are on.
  std::vector<Toggle*> ActiveToggles() const;
  /// Turns every member off, regardless of allowSwitchOff.
  void SetAllTogglesOff(bool notify = true);
  /// Every member, in the order they joined (not owned).
  std::vector<Toggle*> toggles() const;

  void OnDestroy() override;

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  std::vector<Ref<Toggle>> _toggles;  // a freed toggle reads null and is skipped
  bool _allowSwitchOff = false;
};

}  // namespace engine
