// The rectangle of an interface node. The node's own transform stays the
// truth for where it is: the rectangle only adds anchors, pivot and size,
// and keeps the anchored position (the pivot's offset from the anchor
// reference point in the parent) steady when the parent's size changes, by
// moving the node's localPosition. Units are canvas units (reference
// pixels); world positions of interface nodes are screen pixels.
#pragma once
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform : public Component {
 protected:
  uint32_t kindBits() const override { return Component::kindBits() | component_kind::kRectTransform; }

 public:
  /// Width or height.
  enum class Axis { Horizontal, Vertical };
  /// A side of the parent's rectangle.
  enum class Edge { Left, Right, Top, Bottom };

  /// Creates an interface node under `parent` (null: a root of the active scene) with a RectTransform.
  static RectTransform* Create(std::string name, Node* parent);
  /// The RectTransform of a node, or null.
  static RectTransform* Of(const Node* n);

  /// Anchors as fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right).
  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  /// Sets both anchors at once (one re-basing of the position).
  void SetAnchors(Vector2 min, Vector2 max);
  /// Pivot as fractions of the own rectangle; the node's localPosition is the pivot.
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  /// Pivot position relative to the anchor reference point, canvas units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  /// Size minus the size the anchors span, canvas units.
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  /// The rectangle in the node's local space (origin at the pivot), canvas units.
  Rect rect() const;
  /// Lower-left corner relative to the lower-left anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  /// Upper-right corner relative to the upper-right anchor.
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);
  /// Makes the size along `axis` equal `size` with the anchors as they are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Pins the rectangle to one parent edge: anchors on that edge, `inset` from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  /// Corners in world space (screen pixels): bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  /// Corners in the node's local space, same order.
  void GetLocalCorners(Vector3 out[4]) const;
  /// Size of the parent's rectangle (zero when the parent is not an interface node).
  Vector2 parentSize() const;
  /// The parent's RectTransform, or null.
  RectTransform* parentRect() const;

  /// Moves the node so the anchored position holds after a parent, anchor or pivot change (layout pass).
  void SyncPosition();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 ComputeReferencePoint() const;
  bool ReferenceValid() const;
  void Changed();

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  // anchor reference point the node's localPosition was last based on, and the parent it belonged to
  Vector2 _refPoint;
  const Node* _refParent = nullptr;
  bool _refSet = false;
  // rect() as last worked out, and the shape counters it was worked out at
  mutable Rect _rect;
  mutable uint64_t _rectKey = 0;
};

template <>
inline constexpr uint32_t kComponentKindOf<RectTransform> = component_kind::kRectTransform;

}  // namespace engine
