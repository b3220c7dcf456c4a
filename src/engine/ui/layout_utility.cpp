/*
 * Resolves one size of a node by scanning its active components that report layout sizes. Minimum,
 * preferred and flexible sizes are resolved separately, so each can come from a different
 * component.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/node.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

enum class Prop { Min, Preferred, Flexible };

float Read(const ILayoutElement* e, Prop p, int axis) {
  switch (p) {
    case Prop::Min:
      return axis == 0 ? e->minWidth() : e->minHeight();
    case Prop::Preferred:
      return axis == 0 ? e->preferredWidth() : e->preferredHeight();
    case Prop::Flexible:
      return axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
  }
  return -1;
}

// Negative values are skipped before priorities are compared, so an unset override does not hide a
// lower priority. If priority 0 reports 120 and priority 1 reports 80, the result is 80; if
// priority 1 reports -1, it is 120. With no opinion or a null rectangle the result is 0.
float Property(const RectTransform* rt, Prop p, int axis) {
  if (!rt) return 0;
  float best = 0;
  int bestPriority = INT_MIN;
  for (auto& c : rt->node()->components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e || !c->isActiveAndEnabled()) continue;
    float v = Read(e, p, axis);
    if (v < 0) continue;
    int prio = e->layoutPriority();
    if (prio < bestPriority) continue;
    if (prio > bestPriority) {
      best = v;
      bestPriority = prio;
    } else {
      best = std::max(best, v);
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
  return Property(rt, Prop::Min, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
  // The two sizes may come from different components, so a minimum of 50 with a preferred size of
  // 30 gives 50.
  return std::max(Property(rt, Prop::Min, axis), Property(rt, Prop::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
  return Property(rt, Prop::Flexible, axis);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
  if (!rt) return true;
  for (LayoutElement* e : rt->node()->GetComponents<LayoutElement>())
    if (e->isActiveAndEnabled() && e->ignoreLayout()) return true;
  return false;
}

}  // namespace engine
