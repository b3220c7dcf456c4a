// Base of the controls the player presses (buttons, toggles). Shows the
// pressed and disabled states on a target graphic, by a colour tint or by
// shrinking it while pressed. A control takes input only when it is
// interactable and every CanvasGroup above allows interaction.
#pragma once
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  /// How the pressed and disabled states show.
  enum class Transition { None, ColorTint, Scale };
  /// Tints multiplied into the target graphic per state.
  struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
  };

  /// The control's own switch (CanvasGroups above may still block it).
  bool interactable() const { return _interactable; }
  void SetInteractable(bool v);
  /// The control's own switch, active in hierarchy, and every CanvasGroup above allowing interaction.
  bool IsInteractable() const;
  /// ColorTint unless set.
  Transition transition() const { return _transition; }
  void SetTransition(Transition t);
  /// Tints used by ColorTint.
  const ColorBlock& colors() const { return _colors; }
  void SetColors(const ColorBlock& c);
  /// Scale factor while pressed with Transition::Scale.
  float pressedScale() const { return _pressedScale; }
  void SetPressedScale(float s) { _pressedScale = s; }
  /// Graphic the transition acts on; defaults to a graphic on the same node. Not owned.
  Graphic* targetGraphic() const { return _targetGraphic; }
  void SetTargetGraphic(Graphic* g);
  /// True between pointer down and up on this control.
  bool isPressed() const { return _pressed; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  /// Shows the current state (normal, pressed, disabled) on the target.
  void ApplyState();

 private:
  void SetPressed(bool pressed);
  Node* ScaleTarget() const;

  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  ColorBlock _colors;
  float _pressedScale = 0.9f;
  Ref<Graphic> _targetGraphic;
  bool _pressed = false;
  NodeRef _scaledNode;  // the node a press scaled, until the release puts it back
  Vector3 _restScale{1, 1, 1};
};

}  // namespace engine
