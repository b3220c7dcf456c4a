// Lays children out left to right.
#pragma once
#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

// Runs the shared row code with isVertical false, so axis 0 adds children up and axis 1 takes the
// largest; the base's horizontal input step runs before the first measurement.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine
