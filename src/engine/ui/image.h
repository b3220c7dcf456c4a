// A sprite drawn in its rectangle: stretched (Simple), 9-sliced (Sliced,
// from the sprite's border) or partly shown (Filled: a bar growing from one
// edge, or a clock-like sweep). Without a sprite it is a solid colour box.
#pragma once
#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

struct Sprite;

class Image : public Graphic {
 public:
  /// How the sprite fills the rectangle.
  enum class Type { Simple, Sliced, Filled };
  /// Shape of a Filled image's shown part.
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// fillOrigin values per method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin360 { Bottom, Right, Top, Left };

  /// The picture; shared with the resource cache. Null draws a solid box.
  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> s);
  /// Simple, Sliced (needs a sprite border) or Filled.
  Type type() const { return _type; }
  void SetType(Type t);
  /// Filled only: bar or sweep.
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  /// One of the origin enums of the fill method, as an int.
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int o) { _fillOrigin = o; }
  /// Shown share in [0, 1].
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float a);
  /// Radial sweep direction.
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool v) { _fillClockwise = v; }
  /// Sliced only: draw the centre piece.
  bool fillCenter() const { return _fillCenter; }
  void SetFillCenter(bool v) { _fillCenter = v; }
  /// Simple and Filled: keep the sprite's aspect inside the rectangle.
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool v) { _preserveAspect = v; }
  /// Sliced only: larger values draw the border thinner.
  float pixelsPerUnitMultiplier() const { return _ppuMultiplier; }
  void SetPixelsPerUnitMultiplier(float m);
  /// The sprite's size in canvas units (rect pixels at 100 pixels per unit); zero without a sprite.
  Vector2 nativeSize() const;
  /// Sizes the rectangle to the sprite's native size (anchors collapsed onto anchorMin).
  void SetNativeSize();

  void PopulateMesh(std::vector<UiQuad>& out) override;
  float preferredWidth() const override { return PreferredSize().x; }
  float preferredHeight() const override { return PreferredSize().y; }

 private:
  Vector2 PreferredSize() const;
  std::shared_ptr<Sprite> _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  int _fillOrigin = 0;
  float _fillAmount = 1;
  bool _fillClockwise = true;
  bool _fillCenter = true;
  bool _preserveAspect = false;
  float _ppuMultiplier = 1;
};

}  // namespace engine
