/*
 * Shows the state of a pressable control on its target graphic. SetPressed alone changes the
 * pressed flag, and it applies and undoes the shrink along with it. ApplyState works out the tint
 * afresh from the current state, and LateUpdate repeats it so that a change in a CanvasGroup above
 * shows without a call to this control.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::Awake() {
  if (!_targetGraphic) _targetGraphic = node()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  ApplyState();
}

void Selectable::OnDisable() {
  SetPressed(false);
  ApplyState();
}

void Selectable::LateUpdate() {
  ApplyState();
}

void Selectable::SetInteractable(bool v) {
  if (v == _interactable) return;
  _interactable = v;
  if (!v) SetPressed(false);
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(node());
}

void Selectable::SetTransition(Transition t) {
  // Must come before the new transition is stored: SetPressed restores the scale only while the
  // transition is still Scale.
  SetPressed(false);
  if (_targetGraphic) _targetGraphic->SetCrossFadeColor(Color::white());
  _transition = t;
  ApplyState();
}

void Selectable::SetColors(const ColorBlock& c) {
  _colors = c;
  ApplyState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  if (g == _targetGraphic) return;
  SetPressed(false);
  // The old graphic would otherwise keep its last tint, as ApplyState touches only the current
  // target.
  if (_targetGraphic) _targetGraphic->SetCrossFadeColor(Color::white());
  _targetGraphic = g;
  ApplyState();
}

Node* Selectable::ScaleTarget() const {
  return _targetGraphic ? _targetGraphic->node() : node();
}

void Selectable::SetPressed(bool pressed) {
  if (pressed == _pressed) return;
  _pressed = pressed;
  if (_transition != Transition::Scale) return;
  Node* t = ScaleTarget();
  if (pressed) {
    // Taken at each press, so a scale set between presses is respected: 1.2 shrinks to 1.08 at a
    // factor of 0.9 and returns to 1.2.
    _restScale = t->localScale();
    t->SetLocalScale({_restScale.x * _pressedScale, _restScale.y * _pressedScale, _restScale.z});
    _scaledNode = t;
  } else if (Node* scaled = _scaledNode.Get()) {
    scaled->SetLocalScale(_restScale);  // the node that was scaled, even if the target changed since
    _scaledNode.Reset();
  }
}

void Selectable::ApplyState() {
  if (_transition != Transition::ColorTint || !_targetGraphic) return;
  // Disabled wins over pressed.
  Color c = !IsInteractable() ? _colors.disabledColor : _pressed ? _colors.pressedColor : _colors.normalColor;
  float m = _colors.colorMultiplier;
  _targetGraphic->SetCrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  SetPressed(true);
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  SetPressed(false);
  ApplyState();
}

}  // namespace engine
