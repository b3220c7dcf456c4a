/*
 * Answers from the optional whenever it holds a value, so a fixed false (box layout) also
 * overrides the remote value.
 */
#include "kit/item_layout.h"

#include <optional>

#include "services/cv_data.h"

namespace {
std::optional<bool> fixed;
}  // namespace

namespace ItemLayout {

bool IsBagLayout() {
  if (fixed) return *fixed;
  return CorvaneSDK::CV_Data::GetIntData("option_ui_select_item") == 1;
}

void Fix(bool bagLayout) {
  fixed = bagLayout;
}

void Release() {
  fixed.reset();
}

}  // namespace ItemLayout
