// Opacity and input switches for a whole subtree: alpha multiplies every
// graphic below, interactable=false greys out controls, blocksRaycasts=false
// lets the pointer pass through to what lies beneath.
#pragma once
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Component {
 protected:
  uint32_t kindBits() const override { return Component::kindBits() | component_kind::kCanvasGroup; }

 public:
  /// Opacity in [0, 1], multiplied into descendants' colours.
  float alpha() const { return _alpha; }
  void SetAlpha(float a);
  /// Controls below take input only when every group above allows it.
  bool interactable() const { return _interactable; }
  void SetInteractable(bool v) { _interactable = v; }
  /// Graphics below are hit by the pointer only when every group above allows it.
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
  /// When true, groups above this one are not consulted.
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

  /// Whether the groups on `n` and above allow interaction.
  static bool AllowsInteraction(const Node* n);

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

template <>
inline constexpr uint32_t kComponentKindOf<CanvasGroup> = component_kind::kCanvasGroup;

}  // namespace engine
