/*
 * Converts points between screen pixels and the local space of interface nodes, passing through
 * the world space of the node's canvas. Where no canvas is found, world x and y are taken as
 * screen pixels unchanged. The rectangle queries bring the layout up to date before they read a
 * transform; the plain point conversions do not.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 p,
                                                              Vector2& local) {
  // `local` is written only on success, so its value means nothing new after false.
  if (!rect) return false;
  LayoutRebuilder::EnsureUpdated();
  if (!HasInverse(rect->node())) return false;
  const Canvas* c = Canvas::FindCanvas(rect->node());
  Vector3 l = rect->node()->InverseTransformPoint(c ? c->ScreenToWorldPoint(p) : Vector3{p.x, p.y, 0});
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 p) {
  Vector2 local;
  // The conversion runs first and fails on a null rect, so the dereference after && is reached
  // only with a real one.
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

bool RectTransformUtility::HasInverse(const Node* node) {
  if (!node) return false;
  // the test Matrix4::Inverse gives up on: past it, the inverse falls back to the identity, which would
  // map every screen point into the rectangle
  const Matrix4& w = node->WorldMatrix();
  const float a = w.m[0][0], b = w.m[1][0], c = w.m[2][0];
  const float d = w.m[0][1], e = w.m[1][1], f = w.m[2][1];
  const float g = w.m[0][2], h = w.m[1][2], i = w.m[2][2];
  // Determinant of the rotation and scale part; translation plays no role. With z scale 1, x and y
  // scales of 0.000001 multiply to 1e-12, right at the limit.
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  return std::fabs(det) >= 1e-12f;
}

}  // namespace engine
