// Draws a sprite at its node: the full world matrix (rotation about any
// axis, scale, flips) maps the quad, then the camera maps it to pixels.
// Sliced mode stretches the middle of a 9-slice sprite to `size`.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4.h"
#include "engine/math/rect.h"
#include "engine/render/blend_mode.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
 public:
  /// The picture; null draws nothing. Shared with whoever loaded it.
  std::shared_ptr<Sprite> sprite;
  /// Tint multiplied with the texture.
  Color color = Color::white();
  /// Mirror the picture about the pivot.
  bool flipX = false, flipY = false;
  /// Simple draws the sprite at its own size; Sliced at `size` keeping the border.
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// Sliced size in world units; zero or negative: the sprite's own size.
  Vector2 size{0, 0};
  /// How the sprite combines with what is behind it.
  BlendMode blendMode = BlendMode::Alpha;

  /// The size drawn, in local world units (before the node's scale).
  Vector2 drawnSize() const;
  /// Axis-aligned world bounds of the drawn quad (x, y lower-left); empty without a sprite.
  Rect worldBounds() const;

  /// Draws the quad (only its visible strips when the renderer allows) for one camera.
  void Draw(const RenderView& view) override;
  /// An opaque picture (no tint alpha, plain blending, no mask) whose quad holds the whole viewport.
  bool CoversView(const RenderView& view) const override;
};

}  // namespace engine
