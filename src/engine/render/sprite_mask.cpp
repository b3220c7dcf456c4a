/*
 * Keeps a list of living masks, decides which renderers a mask's range reaches, and draws the
 * mask's shape as hard-edged white. Drawing goes through a cached coverage texture, rebuilt when
 * the source texture, its version or the cutoff differs from the last build.
 */
#include "engine/render/sprite_mask.h"

#include <algorithm>

#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_view.h"
#include "engine/render/internal/sprite_geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Allocated once and not deleted, so a mask destroyed during program exit still finds a valid
// list.
std::vector<SpriteMask*>& List() {
  static auto* v = new std::vector<SpriteMask*>();
  return *v;
}

// Sorting position as one comparable number pair.
bool Above(int layerA, int orderA, int layerB, int orderB) {
  return layerA != layerB ? layerA > layerB : orderA > orderB;
}

}  // namespace

SpriteMask::SpriteMask() {
  List().push_back(this);
}

SpriteMask::~SpriteMask() {
  auto& v = List();
  if (auto it = std::find(v.begin(), v.end(), this); it != v.end()) v.erase(it);
}

// This is the live list: creating or destroying a mask while looping over it invalidates the
// iterators.
const std::vector<SpriteMask*>& SpriteMask::All() {
  return List();
}

bool SpriteMask::Affects(const Renderer& r) const {
  if (!isCustomRangeActive) return true;
  const int layer = r.sortingLayerID(), order = r.sortingOrder;
  const int back = SortingLayers::ResolveID(backSortingLayerName);
  const int front = SortingLayers::ResolveID(frontSortingLayerName);
  // With both bounds in one layer, back order 0 and front order 5 affect orders 1 to 5. Equal
  // bounds affect nothing.
  return Above(layer, order, back, backSortingOrder) && !Above(layer, order, front, frontSortingOrder);
}

Texture2D* SpriteMask::CoverageTexture() {
  const Texture2D* src = sprite ? sprite->texture.get() : nullptr;
  if (!src) return nullptr;
  if (_coverage && _coverageOf == src && _coverageVersion == src->version() && _coverageCutoff == alphaCutoff)
    return _coverage.get();
  // Same size as the source, so the sprite's texture coordinates fit it unchanged.
  _coverage = std::make_unique<Texture2D>(src->width(), src->height());
  _coverage->filterMode = FilterMode::Point;  // hard edges, the same on every renderer
  const uint8_t cutoff = Color::Byte(std::clamp(alphaCutoff, 0.f, 1.f));
  const auto& in = src->rawData();
  auto& out = _coverage->rawData();
  for (size_t i = 0; i < in.size(); i += 4) {
    out[i] = out[i + 1] = out[i + 2] = 255;
    out[i + 3] = in[i + 3] > cutoff ? 255 : 0;
  }
  _coverage->Apply();
  _coverageOf = src;
  _coverageVersion = src->version();
  _coverageCutoff = alphaCutoff;
  return _coverage.get();
}

void SpriteMask::DrawCoverage(const RenderView& view) {
  Texture2D* cov = CoverageTexture();
  SDL_Texture* tex = cov ? SdlTextureOf(*cov) : nullptr;
  // Also guards the sprite dereferences below, since there is no coverage without a sprite.
  if (!tex) return;
  static std::vector<SDL_Vertex> verts;
  static std::vector<int> indices;
  verts.clear();
  indices.clear();
  const Matrix4 m = view.worldToPixel * node()->WorldMatrix();
  BuildSpriteGeometry(*sprite, m, sprite->size(), false, false, false, Color::white(), verts, indices);
  Graphics::Get().DrawGeometry(tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                               static_cast<int>(indices.size()), BlendMode::Alpha);
}

}  // namespace engine
