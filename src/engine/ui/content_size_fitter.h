// Sizes its own node to the min or preferred size the node's layout
// elements report (a layout group's content, a text's lines).
#pragma once
#include "engine/scene/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  /// Unconstrained leaves that side alone.
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  /// Fit of the width and of the height.
  FitMode horizontalFit() const { return _horizontal; }
  FitMode verticalFit() const { return _vertical; }
  void SetHorizontalFit(FitMode m);
  void SetVerticalFit(FitMode m);

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool controlsSelf() const override { return true; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
  FitMode _horizontal = FitMode::Unconstrained;
  FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine
