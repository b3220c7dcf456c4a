// Reads the sizes a node asks for from the ILayoutElement components on it:
// the highest layoutPriority with an opinion wins, ties take the largest.
#pragma once

namespace engine {

class RectTransform;

class LayoutUtility {
 public:
  /// Canvas units; axis 0 = width, 1 = height.
  static float GetMinSize(const RectTransform* rt, int axis);
  /// Never below the minimum size.
  static float GetPreferredSize(const RectTransform* rt, int axis);
  /// Share of surplus space; 0 when nobody asks.
  static float GetFlexibleSize(const RectTransform* rt, int axis);
  /// Shorthands for axis 0 (width) and 1 (height).
  static float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, 0); }
  static float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, 1); }
  static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
  static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
  /// True when a LayoutElement on the node asks layout groups to skip it.
  static bool IgnoresLayout(const RectTransform* rt);
};

}  // namespace engine
