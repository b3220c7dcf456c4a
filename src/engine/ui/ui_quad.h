// One quad of interface geometry, in the owning node's local canvas units.
#pragma once
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Texture2D;

struct UiQuad {
  /// Corners top-left, top-right, bottom-right, bottom-left (y up); two may coincide for a triangle.
  Vector2 pos[4];
  /// Texture coordinates per corner in [0, 1], v up (0 = bottom row).
  Vector2 uv[4];
  /// Tint of the quad before group alpha.
  Color color;
  /// Null draws a solid colour.
  Texture2D* texture = nullptr;
};

}  // namespace engine
