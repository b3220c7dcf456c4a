// A texture drawn in its rectangle without a sprite: a camera picture, a
// photo, a render texture's pixels. uvRect picks the part shown.
#pragma once
#include <memory>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
 public:
  /// Shared with whoever produced the texture; null draws a solid box.
  const std::shared_ptr<Texture2D>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture2D> t);
  /// Part of the texture shown, in texture coordinates (origin bottom-left, 0..1).
  Rect uvRect() const { return _uvRect; }
  void SetUvRect(Rect r) { _uvRect = r; }
  /// Sizes the rectangle to the texture's pixels times the uvRect (anchors collapsed).
  void SetNativeSize();

  void PopulateMesh(std::vector<UiQuad>& out) override;
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  std::shared_ptr<Texture2D> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
