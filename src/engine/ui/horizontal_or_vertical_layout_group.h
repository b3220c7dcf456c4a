// Shared engine of the horizontal and vertical layout groups: children in a
// row (or column) with spacing; along the row each child gets its preferred
// size, blended down towards its minimum when space is short and grown by
// its flexible share when there is room; across the row each child fills
// or is aligned within the inner height (width).
#pragma once
#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  /// Gap between neighbours, canvas units.
  float spacing() const { return _spacing; }
  void SetSpacing(float s);
  /// When set the group sets its children's width (height) from their layout sizes.
  bool childControlWidth() const { return _controlWidth; }
  bool childControlHeight() const { return _controlHeight; }
  void SetChildControlWidth(bool v);
  void SetChildControlHeight(bool v);
  /// When set every child counts as flexible, so children spread over spare room.
  bool childForceExpandWidth() const { return _expandWidth; }
  bool childForceExpandHeight() const { return _expandHeight; }
  void SetChildForceExpandWidth(bool v);
  void SetChildForceExpandHeight(bool v);

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min, float& pref,
                     float& flex) const;
  void SetFlag(bool& field, bool v);
  float _spacing = 0;
  bool _controlWidth = false, _controlHeight = false;
  bool _expandWidth = true, _expandHeight = true;
};

}  // namespace engine
