/*
 * Moves a content rectangle inside a view by writing its anchored position, from drags, from glide
 * and spring motion, and from normalized positions. ComputeBounds measures both rectangles in the
 * view's local space, and CalculateOffset turns them into the correction that closes a gap at an
 * edge. OnBeginDrag records the starting points that OnDrag measures from. LateUpdate moves
 * released content, samples the drag speed that the glide later starts with, and reports a changed
 * normalized position.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/node.h"
#include "engine/time/game_clock.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
  return axis == 0 ? r.xMin() : r.yMin();
}
float Size(const Rect& r, int axis) {
  return axis == 0 ? r.width : r.height;
}

// how far a drag past the edge shows: less and less the further it goes
float RubberDelta(float overStretch, float viewSize) {
  // A view without size would make the division below fail, so the stretch passes through
  // undamped.
  if (viewSize <= 0) return overStretch;
  float sign = overStretch < 0 ? -1.f : 1.f;
  // The result approaches viewSize but never passes it. A stretch of 100 in a view of 200 gives
  // 100 * 0.55 / 200 = 0.275, then (1 - 1 / 1.275) * 200, about 43.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// critically damped spring towards target: settles fast without overshooting
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Polynomial approximation of exp(-x), the decay of the spring over this step.
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True once the step has passed the target: the value then lands exactly on it and the velocity
  // becomes 0, so the spring cannot swing back.
  if ((originalTo - current > 0) == (out > originalTo)) {
    out = originalTo;
    velocity = dt > 0 ? (out - originalTo) / dt : 0;
  }
  return out;
}

}  // namespace

void ScrollRect::Awake() {
  if (!RectTransform::Of(node())) node()->AddComponent<RectTransform>();
}

void ScrollRect::SetContent(RectTransform* c) {
  _content = c;
  // The new content has no earlier position; comparing with the old one's would turn the switch
  // into a burst of drag velocity.
  _hasPrev = false;
}

void ScrollRect::SetViewport(RectTransform* v) {
  _viewport = v;
}

RectTransform* ScrollRect::ViewRect() const {
  return _viewport ? _viewport.Get() : RectTransform::Of(node());
}

// Returns both rectangles in the view's local space, or default ones when the view or content is
// not set. Content is taken as the box around its four transformed corners, so its own scale and
// rotation count.
ScrollRect::Bounds ScrollRect::ComputeBounds() const {
  Bounds b;
  RectTransform* view = ViewRect();
  if (!view || !_content) return b;
  LayoutRebuilder::EnsureUpdated();
  b.view = view->rect();
  Vector3 corners[4];
  _content->GetWorldCorners(corners);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector3& w : corners) {
    Vector3 p = view->node()->InverseTransformPoint(w);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  Rect c{x0, y0, x1 - x0, y1 - y0};
  // content smaller than the view counts as view-sized, grown around its pivot
  Vector2 pivot = _content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // With a view 300 high, content 100 high and pivot y 1, the excess is 200: the bottom drops by
    // 200 and the top stays where it was.
    float excess = Size(b.view, axis) - Size(c, axis);
    if (excess <= 0) continue;
    if (axis == 0) {
      c.x -= excess * pivot.x;
      c.width = b.view.width;
    } else {
      c.y -= excess * pivot.y;
      c.height = b.view.height;
    }
  }
  b.content = c;
  return b;
}

// Gives the shift that would bring the content back to the view's edge after a move by `delta`;
// zero while no gap shows. For a view from 0 to 200 and content from 0 to 500, a delta of 30
// leaves a gap on the left and yields -30. ComputeBounds makes content at least view-sized, so an
// axis can have a gap on one side only.
Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
  Vector2 offset;
  if (_movementType == MovementType::Unrestricted) return offset;
  if (_horizontal) {
    float lo = b.content.xMin() + delta.x, hi = b.content.xMax() + delta.x;
    float maxOffset = b.view.xMax() - hi, minOffset = b.view.xMin() - lo;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (_vertical) {
    float lo = b.content.yMin() + delta.y, hi = b.content.yMax() + delta.y;
    float maxOffset = b.view.yMax() - hi, minOffset = b.view.yMin() - lo;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  Bounds b = ComputeBounds();
  float hidden = Size(b.content, axis) - Size(b.view, axis);
  // With nothing hidden there is no range to divide by, so the answer is one end or the other.
  if (hidden <= 0.001f) return Min(b.view, axis) > Min(b.content, axis) ? 1.f : 0.f;
  return (Min(b.view, axis) - Min(b.content, axis)) / hidden;
}

// Inverse of NormalizedOnAxis: with 400 hidden and the view starting at 0, a value of 0.25 puts
// the content's lower edge at -100. It ignores the horizontal and vertical switches, so code can
// scroll an axis that drags cannot.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  if (!_content) return;
  Bounds b = ComputeBounds();
  float hidden = Size(b.content, axis) - Size(b.view, axis);
  float wantedMin = Min(b.view, axis) - value * hidden;
  Vector2 p = _content->anchoredPosition();
  float moved = wantedMin - Min(b.content, axis);
  if (std::fabs(moved) < 0.001f) return;
  At(p, axis) += moved;
  _content->SetAnchoredPosition(p);
  // A glide still under way would carry the content off the position just set.
  At(_velocity, axis) = 0;
}

Vector2 ScrollRect::normalizedPosition() const {
  return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedOnAxis(p.x, 0);
  SetNormalizedOnAxis(p.y, 1);
}

// Keeps a locked axis at its current value. Callers must have checked that there is content.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  Vector2 cur = _content->anchoredPosition();
  if (!_horizontal) p.x = cur.x;
  if (!_vertical) p.y = cur.y;
  if (p != cur) _content->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!_content || !isActiveAndEnabled()) return;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, _pointerStartLocal);
  // OnDrag adds the whole pointer travel to this position instead of summing small steps, so edge
  // damping does not build up from one event to the next.
  _contentStartPosition = _content->anchoredPosition();
  _dragging = true;
  onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!_dragging || !_content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, local)) return;
  Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
  Bounds b = ComputeBounds();
  Vector2 offset = CalculateOffset(b, position - _content->anchoredPosition());
  // First pulls the position fully back to the edge; Elastic then returns a damped share. An
  // offset of -100 in a view of 200 ends about 43 past the edge.
  position += offset;
  if (_movementType == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), Size(b.view, axis));
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (!_dragging) return;
  _dragging = false;
  onEndDrag.Invoke(e);
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = {};
}

void ScrollRect::LateUpdate() {
  if (!_content) return;
  float dt = Time::unscaledDeltaTime();
  // The drag speed below is divided by dt.
  if (dt <= 0) return;
  Bounds b = ComputeBounds();
  Vector2 offset = CalculateOffset(b, {});
  Vector2 pos = _content->anchoredPosition();
  if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(_velocity, axis);
      if (_movementType == MovementType::Elastic && At(offset, axis) != 0) {
        At(pos, axis) = SmoothDamp(At(pos, axis), At(pos, axis) + At(offset, axis), v, _elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (_inertia) {
        // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is 135
        // after one second however many frames that took. The cutoff below ends a decay that would
        // otherwise only creep towards zero.
        v *= std::pow(_decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        At(pos, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    // `b` was measured before this frame's move, so the move is passed as the delta.
    if (_movementType == MovementType::Clamped) pos += CalculateOffset(b, pos - _content->anchoredPosition());
    SetContentAnchoredPosition(pos);
  }
  Vector2 now = _content->anchoredPosition();
  if (_dragging && _inertia && _hasPrev) {
    Vector2 fresh = (now - _prevPosition) / dt;
    // Blends in a tenth of the new speed for each 0.01 s, so one jerky frame does not decide the
    // release speed. The cap keeps frames longer than 0.1 s from overshooting the sample.
    _velocity = Vector2::Lerp(_velocity, fresh, std::min(1.f, dt * 10));
  }
  _prevPosition = now;
  _hasPrev = true;
  Vector2 np = normalizedPosition();
  // The first pass only records the position, so listeners hear of later changes and not of the
  // starting value.
  bool first = !_hasReported;
  _hasReported = true;
  if (np == _lastReported) return;
  _lastReported = np;
  if (!first) onValueChanged.Invoke(np);
}

}  // namespace engine
