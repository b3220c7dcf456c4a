/*
 * Resizes a node to the minimum or preferred size its layout reports, one axis at a time. Changing
 * a fit mode or switching the component on or off only marks layout dirty; the resizing itself
 * happens in Fit, through the layout controller calls.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::Awake() {
  if (!RectTransform::Of(node())) node()->AddComponent<RectTransform>();
}

void ContentSizeFitter::OnEnable() {
  LayoutRebuilder::MarkDirty();
}
void ContentSizeFitter::OnDisable() {
  LayoutRebuilder::MarkDirty();
}

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
  if (m == _horizontal) return;
  _horizontal = m;
  LayoutRebuilder::MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
  if (m == _vertical) return;
  _vertical = m;
  LayoutRebuilder::MarkDirty();
}

// Axis 0 is the width and any other value the height. An unconstrained axis returns before the
// RectTransform, which Awake makes sure exists, is looked up.
void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? _horizontal : _vertical;
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = RectTransform::Of(node());
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                        : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                size);
}

}  // namespace engine
