// A sprite's quad (or its 9 slices) as triangles for the drawing device: shared by the sprite
// renderer, the sprite mask and the render tests.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4.h"
#include "engine/math/vector.h"
#include "engine/render/sprite.h"

namespace engine {

/// Appends the quad (or the 9 slices) of `s` as triangles in target pixels. `localToPixel` maps local
/// world units to pixels. `tight` draws only the sprite's OpaqueStrips (same pixels, less fill).
void BuildSpriteGeometry(const Sprite& s, const Matrix4& localToPixel, Vector2 drawSize, bool sliced,
                         bool flipX, bool flipY, Color tint, std::vector<SDL_Vertex>& verts,
                         std::vector<int>& indices, bool tight = false);

}  // namespace engine
