#include "engine/render/sprite_renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_view.h"
#include "engine/render/internal/sprite_geometry.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

SDL_Color ToSdlColor(Color c) {
  return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
}

// Positions along one axis of a 9-slice: outer edges and the two border lines, borders shrunk
// together when the size is smaller than both of them.
void SliceAxis(float lo, float hi, float borderLo, float borderHi, float out[4]) {
  const float total = borderLo + borderHi, span = hi - lo;
  if (total > span && total > 0) {
    borderLo *= span / total;
    borderHi *= span / total;
  }
  out[0] = lo;
  out[1] = lo + borderLo;
  out[2] = hi - borderHi;
  out[3] = hi;
}

// Blending an opaque picture gives the same pixels as copying it, and the software rasteriser copies much
// faster.
SDL_BlendMode DrawBlend(const Sprite& s, Color tint, BlendMode mode) {
  if (mode == BlendMode::Alpha && tint.a >= 1 && s.IsOpaque()) return SDL_BLENDMODE_NONE;
  return Graphics::ToSdl(mode);
}

}  // namespace

Vector2 SpriteRenderer::drawnSize() const {
  if (!sprite) return {};
  if (drawMode == SpriteDrawMode::Sliced && size.x > 0 && size.y > 0) return size;
  return sprite->size();
}

bool SpriteRenderer::CoversView(const RenderView& view) const {
  if (!sprite || !sprite->texture || color.a < 1 || blendMode != BlendMode::Alpha ||
      maskInteraction != SpriteMaskInteraction::None || view.viewport.w <= 0 || view.viewport.h <= 0)
    return false;
  if (!sprite->IsOpaque()) return false;
  const Vector2 sz = drawnSize();
  const float x0 = -sprite->pivot.x * sz.x, y0 = -sprite->pivot.y * sz.y;
  const Matrix4 m = view.worldToPixel * node()->WorldMatrix();
  Vector2 q[4];
  const Vector2 local[4] = {{x0, y0}, {x0 + sz.x, y0}, {x0 + sz.x, y0 + sz.y}, {x0, y0 + sz.y}};
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = m.MultiplyPoint(local[i]);
    q[i] = {p.x, p.y};
  }
  // A pixel is drawn when its centre is inside, so the centres of the viewport's corner pixels must be
  // strictly inside all four edges (either winding). Testing the corners themselves failed on a sprite
  // whose edges lie on the viewport's, a hair off in floating point.
  const SDL_Rect& v = view.viewport;
  const float l = static_cast<float>(v.x) + 0.5f, t = static_cast<float>(v.y) + 0.5f;
  const float r = static_cast<float>(v.x + v.w) - 0.5f, b = static_cast<float>(v.y + v.h) - 0.5f;
  const Vector2 centres[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
  for (int sign : {1, -1}) {
    bool inside = true;
    for (int e = 0; e < 4 && inside; ++e) {
      const Vector2 p0 = q[e], p1 = q[(e + 1) % 4];
      for (const Vector2& c : centres)
        if (sign * ((p1.x - p0.x) * (c.y - p0.y) - (p1.y - p0.y) * (c.x - p0.x)) <= 0) inside = false;
    }
    if (inside) return true;
  }
  return false;
}

Rect SpriteRenderer::worldBounds() const {
  if (!sprite) return {};
  const Vector2 sz = drawnSize();
  const float x0 = -sprite->pivot.x * sz.x, y0 = -sprite->pivot.y * sz.y;
  const Matrix4& m = node()->WorldMatrix();
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vector2 c :
       {Vector2{x0, y0}, Vector2{x0 + sz.x, y0}, Vector2{x0, y0 + sz.y}, Vector2{x0 + sz.x, y0 + sz.y}}) {
    const Vector3 w = m.MultiplyPoint(c);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

namespace {

// One grid of n x n vertices (2 for a plain quad, 4 for a 9-slice) with its triangles.
void EmitGrid(int n, const float* xs, const float* ys, const float* us, const float* vs, const Matrix4& m,
              bool flipX, bool flipY, SDL_Color c, std::vector<SDL_Vertex>& verts,
              std::vector<int>& indices) {
  const int base = static_cast<int>(verts.size());
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // Flips mirror the picture about the pivot.
      const Vector3 p = m.MultiplyPoint({flipX ? -xs[i] : xs[i], flipY ? -ys[j] : ys[j], 0});
      verts.push_back({{p.x, p.y}, c, {us[i], vs[j]}});
    }
  for (int j = 0; j < n - 1; ++j)
    for (int i = 0; i < n - 1; ++i) {
      const int a = base + j * n + i;
      indices.insert(indices.end(), {a, a + 1, a + n + 1, a, a + n + 1, a + n});
    }
}

}  // namespace

void BuildSpriteGeometry(const Sprite& s, const Matrix4& localToPixel, Vector2 drawSize, bool sliced,
                         bool flipX, bool flipY, Color tint, std::vector<SDL_Vertex>& verts,
                         std::vector<int>& indices, bool tight) {
  float u0, v0, u1, v1;
  s.UvRect(u0, v0, u1, v1);
  const float x0 = -s.pivot.x * drawSize.x, y0 = -s.pivot.y * drawSize.y;
  const float tw = s.texture ? static_cast<float>(s.texture->width()) : 1.f;
  const float th = s.texture ? static_cast<float>(s.texture->height()) : 1.f;
  const SDL_Color c = ToSdlColor(tint);
  if (sliced && !s.border.IsZero()) {
    float xs[4], ys[4], us[4], vs[4];
    const float ppu = s.pixelsPerUnit;
    SliceAxis(x0, x0 + drawSize.x, s.border.left / ppu, s.border.right / ppu, xs);
    SliceAxis(y0, y0 + drawSize.y, s.border.bottom / ppu, s.border.top / ppu, ys);
    us[0] = u0, us[1] = u0 + s.border.left / tw, us[2] = u1 - s.border.right / tw, us[3] = u1;
    // v runs down while y runs up.
    vs[0] = v1, vs[1] = v1 - s.border.bottom / th, vs[2] = v0 + s.border.top / th, vs[3] = v0;
    EmitGrid(4, xs, ys, us, vs, localToPixel, flipX, flipY, c, verts, indices);
    return;
  }
  if (!tight || !s.texture || s.rect.width <= 0 || s.rect.height <= 0) {
    const float xs[2] = {x0, x0 + drawSize.x}, ys[2] = {y0, y0 + drawSize.y};
    const float us[2] = {u0, u1}, vs[2] = {v1, v0};
    EmitGrid(2, xs, ys, us, vs, localToPixel, flipX, flipY, c, verts, indices);
    return;
  }
  const float kx = drawSize.x / s.rect.width, ky = drawSize.y / s.rect.height;
  for (const Rect& r : s.OpaqueStrips()) {
    const float xs[2] = {x0 + (r.x - s.rect.x) * kx, x0 + (r.xMax() - s.rect.x) * kx};
    const float ys[2] = {y0 + (r.y - s.rect.y) * ky, y0 + (r.yMax() - s.rect.y) * ky};
    const float us[2] = {r.x / tw, r.xMax() / tw}, vs[2] = {1 - r.y / th, 1 - r.yMax() / th};
    EmitGrid(2, xs, ys, us, vs, localToPixel, flipX, flipY, c, verts, indices);
  }
}

void SpriteRenderer::Draw(const RenderView& view) {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  static std::vector<SDL_Vertex> verts;
  static std::vector<int> indices;
  verts.clear();
  indices.clear();
  const Matrix4 m = view.worldToPixel * node()->WorldMatrix();
  // Transparent margins cost fill but add nothing, except to a multiply, where they darken.
  const bool tight = blendMode != BlendMode::Multiply && Graphics::Get().seamlessQuads();
  // Geometry first: its strips read the pixels, which the upload may free.
  BuildSpriteGeometry(*sprite, m, drawnSize(), drawMode == SpriteDrawMode::Sliced, flipX, flipY, color, verts,
                      indices, tight);
  SDL_Texture* tex = SdlTextureOf(*sprite->texture);
  if (!tex) return;
  const int count = static_cast<int>(verts.size());
  // A picture shown texel for texel (most of the salon's furniture) needs no filtering, which is most of
  // the software rasteriser's work per pixel.
  const bool exact =
      Graphics::TexelExact(verts.data(), count, sprite->texture->width(), sprite->texture->height());
  Graphics::Get().DrawGeometryRaw(tex, verts.data(), count, indices.data(), static_cast<int>(indices.size()),
                                  DrawBlend(*sprite, color, blendMode), exact);
}

}  // namespace engine
