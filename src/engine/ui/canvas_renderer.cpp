/*
 * Turns interface graphics into textured or plain quads on the current render target. Layers
 * without a camera are drawn by DrawAll, layers with one are handed to the pipeline as batches,
 * and RenderToTexture walks a single subtree without using the draw list. All three routes end in
 * DrawQuad, which takes a matrix from node space to pixels with y down. The two layer routes bring
 * layout up to date before they collect layers.
 */
#include "engine/ui/canvas_renderer.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/internal/render_view.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Flips y and rounds outward, so a partly covered edge pixel stays inside the clip. With a height
// of 100, y from 10.5 to 20.5 gives top 79 and bottom 90, which is 11 rows instead of 10.
SDL_Rect ToSdlClip(const Rect& r, float screenH) {
  int x0 = static_cast<int>(std::floor(r.xMin()));
  int x1 = static_cast<int>(std::ceil(r.xMax()));
  int top = static_cast<int>(std::floor(screenH - r.yMax()));
  int bottom = static_cast<int>(std::ceil(screenH - r.yMin()));
  return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

// the quad's texture coordinates form a plain upright box (no flip, no cut)
bool IsBoxUv(const UiQuad& q) {
  // In texture space, with v pointing up, the corners run top-left, top-right, bottom-right,
  // bottom-left. The comparisons are exact, so a mirrored or skewed quad takes the per-vertex path
  // in DrawQuad.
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
  SDL_Texture* tex = SdlTextureOf(*q.texture);
  if (!tex) return;
  float tw = static_cast<float>(q.texture->width()), th = static_cast<float>(q.texture->height());
  if (IsBoxUv(q)) {
    // SDL measures source rectangles from the top while v runs upward, hence 1 - v. For a texture
    // 64 high, v from 0.75 down to 0.25 gives y = 16 and a height of 32.
    SDL_FRect src{q.uv[0].x * tw, (1 - q.uv[0].y) * th, (q.uv[1].x - q.uv[0].x) * tw,
                  (q.uv[0].y - q.uv[3].y) * th};
    g.DrawQuad(tex, src, corners, c, BlendMode::Alpha, true);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, ToSdl(c), {q.uv[i].x, 1 - q.uv[i].y}};
  // Two triangles sharing the diagonal from corner 0 to corner 2.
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
    // Touches the clip stack only when the clip changes, and pops the old one before pushing the
    // new, so at most one clip from this function is on the stack. The pop after the loop removes
    // the last one.
    if (item.clipped != clipOn || (item.clipped && !(item.clip == clip))) {
      if (clipOn) g.PopClip();
      if (item.clipped) g.PushClip(ToSdlClip(item.clip, targetH));
      clipOn = item.clipped;
      clip = item.clip;
    }
    // Skipping comes after the clip update, so clipOn and clip still describe what is really on
    // the stack when the next item is compared.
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
  // Pixel y becomes the target height minus world y: at height 720, a world y of 700 lands on row
  // 20.
  m.m[3][1] = static_cast<float>(Graphics::Get().TargetSize().y);
  return m;
}

// Each batch's closure shares ownership of the layer vector, so the layers stay alive after this
// function returns, until the last closure is dropped. The closure finds its layer by index and
// takes the matrix from the view it is drawn with.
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

// Pre-order walk of the active subtree: parents are drawn under their children, as on a canvas. The
// matrices are built down from the root, so a root scaled to nothing (a card zooming in) still draws whole.
void DrawSubtree(const Node* n, const Matrix4& toPixel) {
  // A missing or disabled graphic hides only itself; the children below are still visited.
  if (auto* graphic = n->GetComponent<Graphic>(); graphic && graphic->enabled()) {
    std::vector<UiQuad> quads;
    graphic->PopulateMesh(quads);
    for (const UiQuad& q : quads) DrawQuad(q, toPixel, 1);
  }
  for (int i = 0; i < n->childCount(); ++i)
    if (const Node* c = n->GetChild(i); c->activeSelf())
      DrawSubtree(c, toPixel * Matrix4::TRS(c->localPosition(), c->localRotation(), c->localScale()));
}

}  // namespace

std::shared_ptr<Texture2D> CanvasRenderer::RenderToTexture(Node* root, int width, int height) {
  Graphics& g = Graphics::Get();
  const RectTransform* rt = RectTransform::Of(root);
  if (!g.ready() || !rt || width <= 0 || height <= 0) return nullptr;
  // one scratch target, grown as needed: only the picture read back from it is kept
  static RenderTexture* scratch = nullptr;
  // Each side grows separately and never shrinks: a 200x50 request followed by 100x80 leaves a
  // 200x80 target.
  if (!scratch || scratch->width() < width || scratch->height() < height) {
    const int w = std::max(width, scratch ? scratch->width() : 0);
    const int h = std::max(height, scratch ? scratch->height() : 0);
    delete scratch;
    scratch = new RenderTexture(w, h);
  }
  SDL_Texture* target = SdlTextureOf(*scratch);
  if (!target) return nullptr;
  // Remembered so the caller's target can be put back once the pixels are read.
  SDL_Texture* previous = g.renderTarget();
  g.SetRenderTarget(target);
  const SDL_Rect area{0, 0, width, height};
  // Clears only the part used by this picture, since the scratch target may be larger and still
  // hold an earlier one.
  g.Clear(Color::clear(), &area);
  // root's rectangle onto the top-left width x height pixels, y down
  const Rect r = rt->rect();
  Matrix4 toPixel;
  // Scales the rectangle to the picture and moves its top-left corner to pixel (0, 0). With xMin
  // -50 and width 100 drawn 200 pixels wide, the scale is 2 and the offset 100, so x = -50 lands
  // on 0 and x = 50 on 200.
  toPixel.m[0][0] = static_cast<float>(width) / r.width;
  toPixel.m[1][1] = -static_cast<float>(height) / r.height;
  toPixel.m[3][0] = -r.xMin() * toPixel.m[0][0];
  toPixel.m[3][1] = r.yMax() * static_cast<float>(height) / r.height;
  g.PushClip(area);
  // Root's own position, rotation and scale are left out; only those of its descendants are
  // applied.
  DrawSubtree(root, toPixel);
  g.PopClip();
  // Must come before the old target is restored, because it reads from whichever target is
  // current.
  std::vector<uint8_t> pixels = g.ReadTargetPixels(area);
  g.SetRenderTarget(previous);
  return Texture2D::FromRgba(width, height, std::move(pixels));
}

void CanvasRenderer::Register() {
  RenderPipeline::Get().SetCanvasPass(&CanvasRenderer::DrawAll);
  RenderPipeline::Get().SetBatchSource(&AddCameraBatches);
}

void CanvasRenderer::DrawAll() {
  Graphics& g = Graphics::Get();
  if (!g.ready()) return;
  LayoutRebuilder::EnsureUpdated();
  // Built on every call because it depends on the height of the current target.
  const Matrix4 toPixel = OverlayToPixel();
  for (const UiDrawLayer& layer : CanvasDrawList::CollectLayers())
    if (!layer.camera) DrawLayer(layer, toPixel);
}

}  // namespace engine
