// Keeps its own node at a width/height ratio: one side follows the other,
// or the rectangle fits inside (or covers) the parent, centred.
#pragma once
#include "engine/scene/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class AspectRatioFitter : public Component, public ILayoutController {
 public:
  /// Which side follows which, or how the rectangle sits in its parent.
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  /// None leaves the rectangle alone.
  AspectMode aspectMode() const { return _mode; }
  void SetAspectMode(AspectMode m);
  /// Width divided by height; kept above zero.
  float aspectRatio() const { return _ratio; }
  void SetAspectRatio(float r);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  bool controlsSelf() const override { return true; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitToParent(bool envelope);
  AspectMode _mode = AspectMode::None;
  float _ratio = 1;
};

}  // namespace engine
