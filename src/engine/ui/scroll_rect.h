// A scroll view: dragging moves the content inside the viewport. Released,
// the content glides on (inertia, slowing by decelerationRate per second)
// and, when pulled past an edge, springs back (Elastic) or stops at the
// edge (Clamped). Drags that start on a child control (a button in a list)
// bubble up here once they pass the drag threshold.
#pragma once
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  /// What happens at the content's ends: nothing, a spring back, or a hard stop.
  enum class MovementType { Unrestricted, Elastic, Clamped };

  /// Called with normalizedPosition whenever the content moved during a frame.
  UiEvent<Vector2> onValueChanged;
  /// Called when a drag of the content starts and ends (the press data as sent by the event system).
  UiEvent<PointerEventData&> onBeginDrag;
  UiEvent<PointerEventData&> onEndDrag;

  /// The moving child; not owned.
  RectTransform* content() const { return _content; }
  void SetContent(RectTransform* c);
  /// The visible window; null uses this node's own rectangle. Not owned.
  RectTransform* viewport() const { return _viewport; }
  void SetViewport(RectTransform* v);
  /// Axes the content may move along.
  bool horizontal() const { return _horizontal; }
  void SetHorizontal(bool v) { _horizontal = v; }
  bool vertical() const { return _vertical; }
  void SetVertical(bool v) { _vertical = v; }
  /// Elastic unless set.
  MovementType movementType() const { return _movementType; }
  void SetMovementType(MovementType m) { _movementType = m; }
  /// Seconds the elastic spring takes to settle (about).
  float elasticity() const { return _elasticity; }
  void SetElasticity(float e) { _elasticity = e; }
  /// When set the content glides on after a release.
  bool inertia() const { return _inertia; }
  void SetInertia(bool v) { _inertia = v; }
  /// Share of the glide speed left after one second.
  float decelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float r) { _decelerationRate = r; }
  /// Glide speed, canvas units per second.
  Vector2 velocity() const { return _velocity; }
  void SetVelocity(Vector2 v) { _velocity = v; }
  void StopMovement() { _velocity = {}; }
  /// True between begin and end of a drag of the content.
  bool isDragging() const { return _dragging; }

  /// 0 = content at its left (bottom) end, 1 = at its right (top) end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  /// One axis of normalizedPosition.
  float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
  float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;
  void Awake() override;

 private:
  struct Bounds {
    Rect view, content;
  };
  RectTransform* ViewRect() const;
  Bounds ComputeBounds() const;
  Vector2 CalculateOffset(const Bounds& b, Vector2 delta) const;
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);
  void SetContentAnchoredPosition(Vector2 p);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true, _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  Vector2 _velocity;
  bool _dragging = false;
  Vector2 _pointerStartLocal;
  Vector2 _contentStartPosition;
  Vector2 _prevPosition;
  bool _hasPrev = false;
  Vector2 _lastReported;
  bool _hasReported = false;
};

}  // namespace engine
