/*
 * Derives one or both sides of the node's rectangle from the ratio during the layout passes.
 * Setters and enabling merely mark layout dirty; the sizes change when SetLayoutHorizontal and
 * SetLayoutVertical are called.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void AspectRatioFitter::Awake() {
  if (!RectTransform::Of(node())) node()->AddComponent<RectTransform>();
}

void AspectRatioFitter::OnEnable() {
  LayoutRebuilder::MarkDirty();
}
void AspectRatioFitter::OnDisable() {
  LayoutRebuilder::MarkDirty();
}

void AspectRatioFitter::SetAspectMode(AspectMode m) {
  if (m == _mode) return;
  _mode = m;
  LayoutRebuilder::MarkDirty();
}

void AspectRatioFitter::SetAspectRatio(float r) {
  // The floor keeps later divisions by _ratio finite, and clamping before the comparison means
  // repeated zeros don't dirty layout again.
  r = std::max(r, 0.001f);
  if (r == _ratio) return;
  _ratio = r;
  LayoutRebuilder::MarkDirty();
}

void AspectRatioFitter::SetLayoutHorizontal() {
  RectTransform* rt = RectTransform::Of(node());
  switch (_mode) {
    case AspectMode::HeightControlsWidth:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * _ratio);
      break;
    case AspectMode::FitInParent:
      FitToParent(false);
      break;
    case AspectMode::EnvelopeParent:
      FitToParent(true);
      break;
    default:
      break;
  }
}

void AspectRatioFitter::SetLayoutVertical() {
  // This mode reads the width, so it waits for the vertical pass, when the horizontal one has
  // settled it.
  if (_mode != AspectMode::WidthControlsHeight) return;
  RectTransform* rt = RectTransform::Of(node());
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / _ratio);
}

void AspectRatioFitter::FitToParent(bool envelope) {
  RectTransform* rt = RectTransform::Of(node());
  Vector2 parent = rt->parentSize();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetAnchoredPosition({0, 0});
  // with stretched anchors the size delta is what the rectangle differs from the parent by
  Vector2 delta{0, 0};
  // Fitting takes the smaller candidate, enveloping the larger: for a 200x100 parent at ratio 1,
  // fitting gives delta.x = -100 (100x100) and enveloping gives delta.y = 100 (200x200).
  bool widthFromHeight = (parent.y * _ratio < parent.x) != envelope;
  if (widthFromHeight)
    delta.x = parent.y * _ratio - parent.x;
  else
    delta.y = parent.x / _ratio - parent.y;
  rt->SetSizeDelta(delta);
}

}  // namespace engine
