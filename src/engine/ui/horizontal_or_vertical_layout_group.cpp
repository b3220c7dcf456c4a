/*
 * Measures and places children in a line, with one code path for rows and columns. CalcAlongAxis
 * adds up the children's sizes along the line, or takes the largest across it, and hands the
 * totals to the layout group. SetChildrenAlongAxis then compares those totals with the group's
 * real size, so an axis has to be measured before it is placed. Both read the children through
 * GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
  if (s == _spacing) return;
  _spacing = s;
  MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& field, bool v) {
  if (field == v) return;
  field = v;
  MarkDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
  SetFlag(_controlWidth, v);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
  SetFlag(_controlHeight, v);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
  SetFlag(_expandWidth, v);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
  SetFlag(_expandHeight, v);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                    float& min, float& pref, float& flex) const {
  // A child whose size is not controlled counts with its current size as both minimum and
  // preferred, so it has no range to shrink in.
  if (!control) {
    Vector2 size = child->rect().size();
    min = pref = axis == 0 ? size.x : size.y;
    flex = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    pref = LayoutUtility::GetPreferredSize(child, axis);
    flex = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Raises a child to at least one share of the spare room; a larger flexible size of its own is
  // kept.
  if (expand) flex = std::max(flex, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float padding = axis == 0 ? _padding.horizontal() : _padding.vertical();
  bool control = axis == 0 ? _controlWidth : _controlHeight;
  bool expand = axis == 0 ? _expandWidth : _expandHeight;
  float totalMin = padding, totalPref = padding, totalFlex = 0;
  // True when the axis runs across the line: the height of a row or the width of a column.
  bool across = isVertical ^ (axis == 1);
  for (RectTransform* child : _rectChildren) {
    float min, pref, flex;
    GetChildSizes(child, axis, control, expand, min, pref, flex);
    if (across) {
      totalMin = std::max(min + padding, totalMin);
      totalPref = std::max(pref + padding, totalPref);
      totalFlex = std::max(flex, totalFlex);
    } else {
      totalMin += min + _spacing;
      totalPref += pref + _spacing;
      totalFlex += flex;
    }
  }
  // The loop adds a gap after every child, so the last one is removed. Children of 30 and 50 with
  // spacing 10 and padding 20 total 110.
  if (!across && !_rectChildren.empty()) {
    totalMin -= _spacing;
    totalPref -= _spacing;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPref), totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  Vector2 rs = rectTransform()->rect().size();
  float size = axis == 0 ? rs.x : rs.y;
  bool control = axis == 0 ? _controlWidth : _controlHeight;
  bool expand = axis == 0 ? _expandWidth : _expandHeight;
  float align = GetAlignmentOnAxis(axis);
  float padding = axis == 0 ? _padding.horizontal() : _padding.vertical();
  bool across = isVertical ^ (axis == 1);
  if (across) {
    float inner = size - padding;
    for (RectTransform* child : _rectChildren) {
      float min, pref, flex;
      GetChildSizes(child, axis, control, expand, min, pref, flex);
      // A flexible child may fill the inner size, others stop at their preferred size. With 80
      // inside the padding, a child of minimum 20 and preferred 50 gets 50, or 80 when flexible.
      float required = std::clamp(inner, min, flex > 0 ? size : pref);
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        Vector2 cs = child->rect().size();
        // The child keeps its size and is only moved within its share: a width of 50 in 80 at
        // alignment 0.5 shifts by 15.
        float offsetInCell = (required - (axis == 0 ? cs.x : cs.y)) * align;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? _padding.left : _padding.top;
  float flexMultiplier = 0;
  // The totals already include padding, so they compare directly with the full size. Spare room
  // either moves the whole line by alignment, when nothing is flexible, or is split by share: 100
  // spare over 2 shares gives 50 each.
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
    else
      flexMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  // Position between all minimum (0) and all preferred (1). A size of 150 between totals of 100
  // and 200 gives 0.5, so a child of 40 to 80 gets 60. Below the total minimum children stay at
  // their minimum and overflow.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = std::clamp(
        (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.f, 1.f);
  for (RectTransform* child : _rectChildren) {
    float min, pref, flex;
    GetChildSizes(child, axis, control, expand, min, pref, flex);
    float childSize = min + (pref - min) * minMaxLerp + flex * flexMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      Vector2 cs = child->rect().size();
      float offsetInCell = (childSize - (axis == 0 ? cs.x : cs.y)) * align;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the allotted share, not by the child's own size, so uncontrolled children do not
    // disturb their neighbours' places.
    pos += childSize + _spacing;
  }
}

}  // namespace engine
