// Base of the layout groups: collects the active children that take part in
// layout, reports the group's own min / preferred / flexible sizes (with
// padding) and places children by pinning them to the parent's left and top
// edges, the way the layout pass expects.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  /// Space kept free inside the group's edges, canvas units.
  const RectOffset& padding() const { return _padding; }
  void SetPadding(RectOffset p);
  /// Where children sit when they do not fill the group.
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor a);

  float minWidth() const override { return _totalMin[0]; }
  float preferredWidth() const override { return _totalPreferred[0]; }
  float flexibleWidth() const override { return _totalFlexible[0]; }
  float minHeight() const override { return _totalMin[1]; }
  float preferredHeight() const override { return _totalPreferred[1]; }
  float flexibleHeight() const override { return _totalFlexible[1]; }
  void CalculateLayoutInputHorizontal() override;

  /// Children laid out by the last pass (active, not ignoring layout), in sibling order.
  const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
  /// True when the set or order of laid-out children changed since the last pass.
  bool ChildrenChanged() const;
  /// Live groups (the layout pass checks them for child changes it is not told about).
  static const std::vector<LayoutGroup*>& LiveGroups();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  RectTransform* rectTransform() const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
  float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
  float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
  /// Alignment share along an axis: x 0/0.5/1 from the left, y 0/0.5/1 from the top.
  float GetAlignmentOnAxis(int axis) const;
  /// Inset from the left (x) or top (y) edge that aligns content of this size (without padding).
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  /// Places a child along an axis, keeping its size.
  void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  /// Places and sizes a child along an axis.
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  void MarkDirty();

  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> _rectChildren;

 private:
  std::vector<RectTransform*> CollectChildren() const;
  float _totalMin[2] = {0, 0}, _totalPreferred[2] = {0, 0}, _totalFlexible[2] = {0, 0};
};

}  // namespace engine
