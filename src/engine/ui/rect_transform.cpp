/*
 * Derives a node's rectangle from its parent's rectangle, its anchors, pivot and size delta, and
 * keeps the node's localPosition in step with it. The anchored position is not stored: it is
 * localPosition minus a remembered reference point in the parent. SyncPosition moves the node when
 * that point shifts, so setters call it before they change anything. Shape changes raise a shared
 * counter that invalidates cached rectangles, and they mark layout dirty so the pass can re-base
 * the children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

namespace {
// grows with every anchor, pivot or size change of any rectangle
uint64_t g_shapeVersion = 1;

float& Along(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* RectTransform::Create(std::string name, Node* parent) {
  Node* n = Node::Create(std::move(name), parent);
  return n->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const Node* n) {
  return n ? n->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::parentRect() const {
  Node* p = node() ? node()->parent() : nullptr;
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::parentSize() const {
  RectTransform* p = parentRect();
  return p ? p->rect().size() : Vector2{};
}

// The size is the parent's size times the anchor span, plus the size delta: parent width 200,
// anchors 0 to 1 and delta -20 give 180. The pivot is the local origin, so with pivot 0.5 x starts
// at -90. Without a parent rectangle the delta alone is the size.
Rect RectTransform::rect() const {
  // Every hit test and layout pass asks for rectangles, each a walk up the parents; they hold until some
  // rectangle is reshaped or the tree changes shape (both counters only grow, so their sum names a state).
  const uint64_t key = g_shapeVersion + Node::structureVersion();
  if (_rectKey == key) return _rect;
  Vector2 ps = parentSize();
  Vector2 size{ps.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
               ps.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
  _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
  _rectKey = key;
  return _rect;
}

// Finds the point in the parent's space from which the anchored position is measured: the pivot's
// share of the way between the two anchors. In a parent 100 wide with a centred pivot, anchors 0
// and 1 with pivot 0.5 give x = 0.
Vector2 RectTransform::ComputeReferencePoint() const {
  RectTransform* p = parentRect();
  Rect pr = p ? p->rect() : Rect{};
  Vector2 lo{pr.x + _anchorMin.x * pr.width, pr.y + _anchorMin.y * pr.height};
  Vector2 hi{pr.x + _anchorMax.x * pr.width, pr.y + _anchorMax.y * pr.height};
  return {lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
}

// False before the first sync and after a move to another parent, when the stored point belongs to
// a different space.
bool RectTransform::ReferenceValid() const {
  return _refSet && node() && node()->parent() == _refParent;
}

Vector2 RectTransform::anchoredPosition() const {
  if (!node()) return {};
  Vector2 local = node()->localPosition();
  // Uses the remembered point even if the parent was resized since, because the node has not been
  // moved yet and the difference is still the intended offset.
  return local - (ReferenceValid() ? _refPoint : ComputeReferencePoint());
}

void RectTransform::SyncPosition() {
  if (!node()) return;
  Vector2 ref = ComputeReferencePoint();
  if (!ReferenceValid()) {
    // first sight, or the node moved to another parent: its localPosition is the truth
    _refPoint = ref;
    _refParent = node()->parent();
    _refSet = true;
    return;
  }
  if (ref == _refPoint) return;
  Vector3 local = node()->localPosition();
  // Shifts the node by as much as the reference moved, which keeps the anchored position. If the
  // right edge of a parent goes from 50 to 100, a node anchored there moves 50 to the right.
  node()->SetLocalPosition({local.x + ref.x - _refPoint.x, local.y + ref.y - _refPoint.y, local.z});
  _refPoint = ref;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  if (!node()) return;
  // Brings _refPoint up to date first, since the new localPosition is built from it.
  SyncPosition();
  Vector3 local = node()->localPosition();
  Vector3 next{_refPoint.x + p.x, _refPoint.y + p.y, local.z};
  if (next == local) return;
  node()->SetLocalPosition(next);
  Changed();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  SetAnchors(v, _anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 v) {
  SetAnchors(_anchorMin, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  // Settles any pending parent change under the old anchors. The second sync then moves the node
  // by the anchor change alone, so the anchored position survives.
  SyncPosition();
  _anchorMin = min;
  _anchorMax = max;
  ++g_shapeVersion;
  SyncPosition();
  Changed();
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == _pivot) return;
  SyncPosition();
  _pivot = v;
  ++g_shapeVersion;
  SyncPosition();
  Changed();
}

// The reference point does not depend on the node's own size, so no sync is needed after the
// change.
void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == _sizeDelta) return;
  SyncPosition();
  _sizeDelta = v;
  ++g_shapeVersion;
  Changed();
}

Vector2 RectTransform::offsetMin() const {
  Vector2 a = anchoredPosition();
  return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::offsetMax() const {
  Vector2 a = anchoredPosition();
  return {a.x + _sizeDelta.x * (1 - _pivot.x), a.y + _sizeDelta.y * (1 - _pivot.y)};
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, position 0
// and delta 100, setting x to -30 gives d = 20, delta 80 and position 10, so the right offset
// stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  Vector2 a = anchoredPosition();
  SetSizeDelta(_sizeDelta - d);
  SetAnchoredPosition({a.x + d.x * (1 - _pivot.x), a.y + d.y * (1 - _pivot.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  Vector2 a = anchoredPosition();
  SetSizeDelta(_sizeDelta + d);
  SetAnchoredPosition({a.x + d.x * _pivot.x, a.y + d.y * _pivot.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Vector2 sd = _sizeDelta;
  // Subtracts the part the anchors already supply: a width of 150 in a parent of 200 with anchors
  // 0 and 1 needs a delta of -50.
  Along(sd, i) = size - Along(parentSize(), i) * (Along(_anchorMax, i) - Along(_anchorMin, i));
  SetSizeDelta(sd);
}

// Collapses the anchors onto the chosen edge and leaves the other axis alone. For inset 10, size
// 40 and pivot 0.5, the pivot lands at 30 from the left edge, or at -30 from the right edge.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool far = edge == Edge::Top || edge == Edge::Right;
  Vector2 lo = _anchorMin, hi = _anchorMax, sd = _sizeDelta;
  Along(lo, i) = Along(hi, i) = far ? 1.f : 0.f;
  Along(sd, i) = size;
  Vector2 a = anchoredPosition();
  float p = Along(_pivot, i);
  Along(a, i) = far ? -inset - size * (1 - p) : inset + size * p;
  SetAnchors(lo, hi);
  SetSizeDelta(sd);
  SetAnchoredPosition(a);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  Rect r = rect();
  out[0] = {r.xMin(), r.yMin(), 0};
  out[1] = {r.xMin(), r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  // Pending layout could still move or resize the node, so it runs before the corners are read.
  LayoutRebuilder::EnsureUpdated();
  GetLocalCorners(out);
  const Matrix4& m = node()->WorldMatrix();
  for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

void RectTransform::Changed() {
  LayoutRebuilder::MarkDirty();
}

void RectTransform::OnEnable() {
  SyncPosition();
  Changed();
}

void RectTransform::OnDisable() {
  Changed();
}

}  // namespace engine
