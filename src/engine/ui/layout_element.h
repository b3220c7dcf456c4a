// Overrides the sizes a node reports to its layout group, or takes it out
// of the group's layout altogether (ignoreLayout).
#pragma once
#include "engine/scene/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
 public:
  /// Sizes in canvas units; negative = not set (the other elements on the node decide).
  void SetMinWidth(float v) { Set(_minW, v); }
  void SetMinHeight(float v) { Set(_minH, v); }
  void SetPreferredWidth(float v) { Set(_prefW, v); }
  void SetPreferredHeight(float v) { Set(_prefH, v); }
  void SetFlexibleWidth(float v) { Set(_flexW, v); }
  void SetFlexibleHeight(float v) { Set(_flexH, v); }
  /// When true, layout groups skip this node (it keeps its own rectangle).
  bool ignoreLayout() const { return _ignore; }
  void SetIgnoreLayout(bool v);

  float minWidth() const override { return _minW; }
  float preferredWidth() const override { return _prefW; }
  float flexibleWidth() const override { return _flexW; }
  float minHeight() const override { return _minH; }
  float preferredHeight() const override { return _prefH; }
  float flexibleHeight() const override { return _flexH; }
  int layoutPriority() const override { return 1; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(float& field, float v);
  float _minW = -1, _minH = -1, _prefW = -1, _prefH = -1, _flexW = -1, _flexH = -1;
  bool _ignore = false;
};

}  // namespace engine
