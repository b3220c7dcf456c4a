/*
 * Gathers the children that take part in layout, keeps size totals per axis and turns alignment
 * into insets, while derived groups do the arranging. CalculateLayoutInputHorizontal has to run
 * before _rectChildren is used, because it refreshes that list. Enabled groups also sit in one
 * shared list, through which the layout pass finds groups whose children changed without a notice.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
std::vector<LayoutGroup*>& Live() {
  static std::vector<LayoutGroup*> v;
  return v;
}
}  // namespace

const std::vector<LayoutGroup*>& LayoutGroup::LiveGroups() {
  return Live();
}

void LayoutGroup::Awake() {
  if (!RectTransform::Of(node())) node()->AddComponent<RectTransform>();
}

void LayoutGroup::OnEnable() {
  Live().push_back(this);
  MarkDirty();
}

void LayoutGroup::OnDisable() {
  std::erase(Live(), this);
  MarkDirty();
}

RectTransform* LayoutGroup::rectTransform() const {
  return RectTransform::Of(node());
}

void LayoutGroup::MarkDirty() {
  LayoutRebuilder::MarkDirty();
}

void LayoutGroup::SetPadding(RectOffset p) {
  if (p == _padding) return;
  _padding = p;
  MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
  if (a == _childAlignment) return;
  _childAlignment = a;
  MarkDirty();
}

std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
  std::vector<RectTransform*> out;
  for (auto& ch : node()->children()) {
    if (!ch->activeInHierarchy()) continue;
    RectTransform* rt = RectTransform::Of(ch.get());
    if (rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
  }
  return out;
}

// Compares pointers in order, so a reordered sibling counts as a change. It stays true until
// CalculateLayoutInputHorizontal stores the new list.
bool LayoutGroup::ChildrenChanged() const {
  return CollectChildren() != _rectChildren;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  _rectChildren = CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  _totalMin[axis] = min;
  _totalPreferred[axis] = preferred;
  _totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? AnchorFractionX(_childAlignment) : AnchorFractionFromTop(_childAlignment);
}

// With width 200, padding 10 on both sides and content 100, the surplus is 80, so centred content
// starts at 10 + 40 = 50. Content of 220 makes the surplus -40 and the start -10, so it overflows
// both sides evenly.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
  Vector2 size = rectTransform()->rect().size();
  float available = axis == 0 ? size.x : size.y;
  float surplus = available - required;
  return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Passes the current size back in, because pinning collapses the anchors and a stretched child
// would otherwise lose the size it got from its parent.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  Vector2 size = child->rect().size();
  SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                       size);
}

}  // namespace engine
