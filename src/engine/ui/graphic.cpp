/*
 * Takes a screen point through the canvas into world space and then into the node's local space
 * for the rectangle test, and marks layout dirty when the graphic is enabled or disabled.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return RectTransform::Of(node());
}

Canvas* Graphic::canvas() const {
  return Canvas::FindCanvas(node());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  const Canvas* c = canvas();
  // Outside any canvas the screen pixels themselves serve as world coordinates, with z at 0.
  return ContainsWorldPoint(c ? c->ScreenToWorldPoint(screenPoint)
                              : Vector3{screenPoint.x, screenPoint.y, 0});
}

bool Graphic::ContainsWorldPoint(Vector3 world) const {
  RectTransform* rt = rectTransform();
  // Without an inverse the point cannot be brought into local space, so such a node is not hit.
  if (!rt || !RectTransformUtility::HasInverse(node())) return false;
  Vector3 local = node()->InverseTransformPoint(world);
  return rt->rect().Contains({local.x, local.y});
}

void Graphic::Awake() {
  if (!RectTransform::Of(node())) node()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
  SetLayoutDirty();
}
void Graphic::OnDisable() {
  SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
  LayoutRebuilder::MarkDirty();
}

}  // namespace engine
