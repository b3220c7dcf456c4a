#include "engine/ui/rect_transform_utility.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 p,
                                                              Vector2& local) {
  if (!rect) return false;
  LayoutRebuilder::EnsureUpdated();
  const Canvas* c = Canvas::FindCanvas(rect->node());
  Vector3 l = rect->node()->InverseTransformPoint(c ? c->ScreenToWorldPoint(p) : Vector3{p.x, p.y, 0});
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 p) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, p, local) && rect->rect().Contains(local);
}

std::optional<Vector2> RectTransformUtility::ScreenCenterOf(const Node* node) {
  const RectTransform* rt = RectTransform::Of(node);
  if (!rt) return std::nullopt;
  LayoutRebuilder::EnsureUpdated();
  Vector3 w = node->TransformPoint(rt->rect().center());
  const Canvas* c = Canvas::FindCanvas(node);
  return c ? c->WorldToScreenPoint(w) : Vector2{w.x, w.y};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Node* node, Vector3 world) {
  const Canvas* c = node ? Canvas::FindCanvas(node) : nullptr;
  return c ? c->WorldToScreenPoint(world) : Vector2{world.x, world.y};
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const Node* node, Vector2 screen) {
  const Canvas* c = node ? Canvas::FindCanvas(node) : nullptr;
  return c ? c->ScreenToWorldPoint(screen) : Vector3{screen.x, screen.y, 0};
}

Canvas* RectTransformUtility::FindRootCanvas(const Node* node) {
  Canvas* c = Canvas::FindCanvas(node);
  return c ? c->rootCanvas() : nullptr;
}

}  // namespace engine
