/*
 * Holds a node's own size requests and layout opt-out, and marks layout dirty when a value really
 * changes, so repeating a setter costs no pass.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"

namespace engine {

void LayoutElement::Set(float& field, float v) {
  if (field == v) return;
  field = v;
  LayoutRebuilder::MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool v) {
  if (_ignore == v) return;
  _ignore = v;
  LayoutRebuilder::MarkDirty();
}

void LayoutElement::OnEnable() {
  LayoutRebuilder::MarkDirty();
}
void LayoutElement::OnDisable() {
  LayoutRebuilder::MarkDirty();
}

}  // namespace engine
