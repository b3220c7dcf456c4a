#include "engine/ui/canvas_renderer.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_view.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

namespace {

SDL_Rect ToSdlClip(const Rect& r, float screenH) {
  int x0 = static_cast<int>(std::floor(r.xMin()));
  int x1 = static_cast<int>(std::ceil(r.xMax()));
  int top = static_cast<int>(std::floor(screenH - r.yMax()));
  int bottom = static_cast<int>(std::ceil(screenH - r.yMin()));
  return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

// the quad's texture coordinates form a plain upright box (no flip, no cut)
bool IsBoxUv(const UiQuad& q) {
  return q.uv[0].x == q.uv[3].x && q.uv[1].x == q.uv[2].x && q.uv[0].y == q.uv[1].y &&
         q.uv[2].y == q.uv[3].y && q.uv[1].x > q.uv[0].x && q.uv[0].y > q.uv[3].y;
}

SDL_Color ToSdl(Color c) {
  return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
}

void DrawQuad(const UiQuad& q, const Matrix4& toPixel, float groupAlpha) {
  Color c{q.color.r, q.color.g, q.color.b, q.color.a * groupAlpha};
  if (c.a <= 0) return;
  Vector2 corners[4];
  for (int i = 0; i < 4; ++i) {
    Vector3 p = toPixel.MultiplyPoint({q.pos[i].x, q.pos[i].y, 0});
    corners[i] = {p.x, p.y};
  }
  Graphics& g = Graphics::Get();
  if (!q.texture) {
    g.FillQuad(corners, c);
    return;
  }
  SDL_Texture* tex = q.texture->sdlTexture();
  if (!tex) return;
  float tw = static_cast<float>(q.texture->width()), th = static_cast<float>(q.texture->height());
  if (IsBoxUv(q)) {
    SDL_FRect src{q.uv[0].x * tw, (1 - q.uv[0].y) * th, (q.uv[1].x - q.uv[0].x) * tw,
                  (q.uv[0].y - q.uv[3].y) * th};
    g.DrawQuad(tex, src, corners, c);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, ToSdl(c), {q.uv[i].x, 1 - q.uv[i].y}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  g.DrawGeometry(tex, v, 4, kIndices, 6);
}

// Draws one layer's graphics into the current target; `worldToPixel` maps the canvas's world to its pixels.
void DrawLayer(const UiDrawLayer& layer, const Matrix4& worldToPixel) {
  Graphics& g = Graphics::Get();
  const float targetH = static_cast<float>(g.TargetSize().y);
  bool clipOn = false;
  Rect clip;
  std::vector<UiQuad> quads;
  for (const UiDrawItem& item : layer.items) {
    if (item.clipped != clipOn || (item.clipped && !(item.clip == clip))) {
      if (clipOn) g.PopClip();
      if (item.clipped) g.PushClip(ToSdlClip(item.clip, targetH));
      clipOn = item.clipped;
      clip = item.clip;
    }
    if (item.clipped && (item.clip.width <= 0 || item.clip.height <= 0)) continue;
    if (item.groupAlpha <= 0) continue;
    quads.clear();
    item.graphic->PopulateMesh(quads);
    const Matrix4 toPixel = worldToPixel * item.graphic->node()->WorldMatrix();
    for (const UiQuad& q : quads) DrawQuad(q, toPixel, item.groupAlpha);
  }
  if (clipOn) g.PopClip();
}

// Overlay canvases: world positions are screen pixels with y up.
Matrix4 OverlayToPixel() {
  Matrix4 m;
  m.m[1][1] = -1;
  m.m[3][1] = static_cast<float>(Graphics::Get().TargetSize().y);
  return m;
}

void AddCameraBatches(const Camera& cam, std::vector<RenderPipeline::Batch>& out) {
  LayoutRebuilder::EnsureUpdated();
  auto layers = std::make_shared<std::vector<UiDrawLayer>>();
  for (UiDrawLayer& l : CanvasDrawList::CollectLayers())
    if (l.camera == &cam && !l.items.empty()) layers->push_back(std::move(l));
  for (size_t i = 0; i < layers->size(); ++i) {
    const UiDrawLayer& l = (*layers)[i];
    out.push_back({l.sortingLayer, l.sortingOrder,
                   [layers, i](const RenderView& view) { DrawLayer((*layers)[i], view.worldToPixel); }});
  }
}

}  // namespace

void CanvasRenderer::Register() {
  RenderPipeline::Get().SetCanvasPass(&CanvasRenderer::DrawAll);
  RenderPipeline::Get().SetBatchSource(&AddCameraBatches);
}

void CanvasRenderer::DrawAll() {
  Graphics& g = Graphics::Get();
  if (!g.ready()) return;
  LayoutRebuilder::EnsureUpdated();
  const Matrix4 toPixel = OverlayToPixel();
  for (const UiDrawLayer& layer : CanvasDrawList::CollectLayers())
    if (!layer.camera) DrawLayer(layer, toPixel);
}

}  // namespace engine
