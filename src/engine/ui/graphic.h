// Base of everything an interface draws (images, raw images, text). A
// graphic fills its node's rectangle, is hit by the pointer inside that
// rectangle when raycastTarget is set, and reports its natural size to the
// layout pass. Colour changes need no layout; size-affecting changes mark
// layout dirty.
#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_quad.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public ILayoutElement {
 protected:
  uint32_t kindBits() const override { return Component::kindBits() | component_kind::kGraphic; }

 public:
  /// Tint of the graphic (alpha included).
  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  /// Whether the pointer can hit this graphic.
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool v) { _raycastTarget = v; }
  /// Extra multiplier used by control transitions (button tint, toggle mark), on top of color().
  Color crossFadeColor() const { return _crossFade; }
  void SetCrossFadeColor(Color c) { _crossFade = c; }
  /// Colour the graphic is drawn with before group alpha: color() times crossFadeColor().
  Color drawColor() const { return _color * _crossFade; }

  /// The node's RectTransform (added on Awake when missing).
  RectTransform* rectTransform() const;
  /// Nearest enabled canvas above; null outside any canvas.
  Canvas* canvas() const;
  /// True when the screen point (pixels, origin bottom-left) lies inside the rectangle.
  bool Raycast(Vector2 screenPoint) const;
  /// The same for a point already in world space (the canvas's: ScreenToWorldPoint of the screen point).
  virtual bool ContainsWorldPoint(Vector3 world) const;
  /// Appends this graphic's quads in local canvas units. May refresh caches (text textures).
  virtual void PopulateMesh(std::vector<UiQuad>& out) = 0;

  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }
  float preferredWidth() const override { return 0; }
  float preferredHeight() const override { return 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Call when something that changes the preferred size changed.
  void SetLayoutDirty();

 private:
  Color _color = Color::white();
  Color _crossFade = Color::white();
  bool _raycastTarget = true;
};

template <>
inline constexpr uint32_t kComponentKindOf<Graphic> = component_kind::kGraphic;

}  // namespace engine
