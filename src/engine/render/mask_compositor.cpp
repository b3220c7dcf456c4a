/*
 * Renders a masked group off screen and merges it into whichever target was current on entry.
 * DrawGroup notes that target, makes the layers fit its size, fills first the layer and then the
 * coverage, and passes on to one of two combiners; on every path the original target ends up bound
 * again. The textures are kept between calls and tagged with the graphics generation, because they
 * die with the renderer that made them.
 */
#include "engine/render/internal/mask_compositor.h"

#include "engine/platform/debug_log.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_view.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"

namespace engine {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// A quad covering the whole target, sampling the whole texture.
void DrawFull(SDL_Texture* tex, SDL_Point size, SDL_BlendMode mode) {
  const SDL_Color w{255, 255, 255, 255};
  const float sx = static_cast<float>(size.x), sy = static_cast<float>(size.y);
  const SDL_Vertex v[4] = {
      {{0, 0}, w, {0, 0}}, {{sx, 0}, w, {1, 0}}, {{sx, sy}, w, {1, 1}}, {{0, sy}, w, {0, 1}}};
  Graphics::Get().DrawGeometryRaw(tex, v, 4, kQuadIndices, 6, mode);
  Graphics::Get().Flush();
}

// The source factor is zero, so the coverage's own colour never lands; its alpha only scales what
// the layer holds. Colour and alpha shrink together, which keeps the layer premultiplied. Coverage
// alpha 0.25 keeps a quarter of the layer inside and three quarters outside.
SDL_BlendMode MultiplyByCoverage(bool inside) {
  const SDL_BlendFactor f = inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, f, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, f,
                                    SDL_BLENDOPERATION_ADD);
}

// The source is added unscaled because its colour already carries its alpha. Half-transparent
// white is stored as 0.5 with alpha 0.5 and gives 0.5 over black; an ordinary alpha blend would
// multiply again and give 0.25.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Multiplies two 0-255 fractions, rounding to nearest. 255 acts as an exact one: Mul(a, 255) is a.
uint8_t Mul(int a, int b) {
  return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

MaskCompositor::~MaskCompositor() {
  Release();
}

void MaskCompositor::Release() {
  Graphics& g = Graphics::Get();
  // After a generation change the pointers are stale, so they are only dropped, not destroyed.
  if (g.ready() && _generation == g.generation()) {
    g.Flush();
    for (SDL_Texture* t : {_layer, _coverage, _upload})
      if (t) SDL_DestroyTexture(t);
  }
  _layer = _coverage = _upload = nullptr;
  _size = {0, 0};
}

bool MaskCompositor::EnsureLayers(SDL_Point size) {
  Graphics& g = Graphics::Get();
  if (_layer && _generation == g.generation() && _size.x == size.x && _size.y == size.y) return true;
  if (_generation != g.generation()) _layer = _coverage = _upload = nullptr;  // died with their renderer
  Release();
  SDL_Renderer* r = g.renderer();
  _layer = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  _coverage = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!g.customBlendSupported())
    _upload = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
  // Set before the failure check: Release destroys only textures of the current generation, so a
  // partly made set would leak otherwise.
  _generation = g.generation();
  _size = size;
  if (!_layer || !_coverage || (!g.customBlendSupported() && !_upload)) {
    Debug::LogError(std::string("Sprite masks: cannot create layers: ") + SDL_GetError());
    Release();
    return false;
  }
  for (SDL_Texture* t : {_layer, _coverage, _upload})
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return true;
}

void MaskCompositor::DrawGroup(const RenderView& view, const std::vector<Renderer*>& renderers,
                               const std::vector<SpriteMask*>& masks, bool inside) {
  Graphics& g = Graphics::Get();
  // Must be read before the first SetRenderTarget below, which replaces it.
  SDL_Texture* target = g.renderTarget();
  const SDL_Point size = g.TargetSize();
  if (!EnsureLayers(size)) return;
  g.SetRenderTarget(_layer);
  g.Clear(Color::clear());
  for (Renderer* r : renderers) r->Draw(view);
  g.SetRenderTarget(_coverage);
  g.Clear(Color::clear());
  for (SpriteMask* m : masks) m->DrawCoverage(view);
  g.Flush();
  if (g.customBlendSupported()) {
    CombineOnGpu(target, inside);
    return;
  }
  // Only the viewport's part of the target is read back and combined. When the two don't overlap
  // there is nothing to combine, but the target still has to be restored.
  SDL_Rect area{0, 0, size.x, size.y}, clipped;
  if (!SDL_IntersectRect(&area, &view.viewport, &clipped)) {
    g.SetRenderTarget(target);
    return;
  }
  CombineOnCpu(target, clipped, inside);
}

void MaskCompositor::CombineOnGpu(SDL_Texture* target, bool inside) {
  Graphics& g = Graphics::Get();
  g.SetRenderTarget(_layer);
  DrawFull(_coverage, _size, MultiplyByCoverage(inside));
  g.SetRenderTarget(target);
  DrawFull(_layer, _size, Premultiplied());
}

void MaskCompositor::CombineOnCpu(SDL_Texture* target, const SDL_Rect& area, bool inside) {
  Graphics& g = Graphics::Get();
  std::vector<uint8_t> cover = g.ReadTargetPixels(area);  // _coverage is still the target here
  g.SetRenderTarget(_layer);
  std::vector<uint8_t> layer = g.ReadTargetPixels(area);
  g.SetRenderTarget(target);
  std::vector<uint8_t> dst = g.ReadTargetPixels(area);
  if (layer.empty() || cover.empty() || dst.empty()) return;
  // The layer holds premultiplied colour: out = layer * m + dst * (1 - layerAlpha * m).
  for (size_t i = 0; i < dst.size(); i += 4) {
    // Inside, with coverage 128, an opaque layer value of 255 and a target value of 100: m is 128,
    // keep is 255 - 128 = 127, and the result is 128 + 50 = 178.
    const int m = inside ? cover[i + 3] : 255 - cover[i + 3];
    const int keep = 255 - Mul(layer[i + 3], m);
    for (int c = 0; c < 4; ++c) {
      // The sum can pass 255 only where a layer colour exceeds its alpha, as additive drawing can
      // leave it; the clamp stops it wrapping to a dark value.
      const int v = Mul(layer[i + c], m) + Mul(dst[i + c], keep);
      dst[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
  }
  // The pixels already include the target's old content, so they replace it without blending. Only
  // `area` of the upload texture is fresh, hence texture coordinates that pick just that part: x
  // 100 to 300 in a 400 wide target gives u 0.25 to 0.75.
  SDL_UpdateTexture(_upload, &area, dst.data(), area.w * 4);
  SDL_SetTextureBlendMode(_upload, SDL_BLENDMODE_NONE);
  const SDL_Color w{255, 255, 255, 255};
  const float x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
  const float x1 = x0 + area.w, y1 = y0 + area.h;
  const float u0 = x0 / _size.x, v0 = y0 / _size.y, u1 = x1 / _size.x, v1 = y1 / _size.y;
  const SDL_Vertex v[4] = {
      {{x0, y0}, w, {u0, v0}}, {{x1, y0}, w, {u1, v0}}, {{x1, y1}, w, {u1, v1}}, {{x0, y1}, w, {u0, v1}}};
  g.DrawGeometryRaw(_upload, v, 4, kQuadIndices, 6, SDL_BLENDMODE_NONE);
  g.Flush();
}

}  // namespace engine
