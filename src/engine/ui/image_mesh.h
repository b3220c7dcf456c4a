// Geometry of an image in its rectangle, as quads in local canvas units:
// a plain quad; a 9-slice (corners keep their size, edges and centre
// stretch); a fill cropped from one edge; a radial fill swept from one side
// around the centre. The radial sweep is measured in the rectangle's own
// normalised square, so half a sweep always covers half the rectangle.
#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/ui_quad.h"

namespace engine {

class ImageMesh {
 public:
  /// Distances in from the left, bottom, right and top edges.
  struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
  };
  /// Which edge a linear fill grows from.
  enum class LinearOrigin { Left, Right, Bottom, Top };
  /// Where a radial fill starts (the direction from the centre).
  enum class RadialOrigin { Bottom, Right, Top, Left };

  /// One quad over `rect` showing `uv` (texture coordinates, v up).
  static void Simple(Rect rect, Rect uv, Color color, Texture2D* tex, std::vector<UiQuad>& out);
  /// Nine quads; `border` in canvas units (shrunk to fit a small rect), `uvBorder` in texture coordinates.
  static void Sliced(Rect rect, Rect uv, Insets border, Insets uvBorder, bool fillCenter, Color color,
                     Texture2D* tex, std::vector<UiQuad>& out);
  /// The part `amount` (0..1) of the rect next to `origin`, with the matching part of `uv`.
  static void FilledLinear(Rect rect, Rect uv, LinearOrigin origin, float amount, Color color, Texture2D* tex,
                           std::vector<UiQuad>& out);
  /// A fan of triangles (quads with two equal corners) covering `amount` of a full turn from `origin`.
  static void FilledRadial360(Rect rect, Rect uv, RadialOrigin origin, bool clockwise, float amount,
                              Color color, Texture2D* tex, std::vector<UiQuad>& out);
  /// The largest rect of the native aspect inside `rect`, placed by `pivot`.
  static Rect PreserveAspect(Rect rect, Vector2 nativeSize, Vector2 pivot);
  /// Quad of an axis-aligned box with its texture box.
  static UiQuad Box(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                    Color color, Texture2D* tex);
};

}  // namespace engine
