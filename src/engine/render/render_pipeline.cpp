/*
 * Turns the active cameras into draw calls. A frame runs the texture cameras, then the screen
 * cameras, then the canvas pass; for each camera the visible renderers are filtered and sorted,
 * merged with batches from an optional source, and drawn in runs that share mask layers where they
 * can. The current render target is shared state in Graphics: RenderCamera puts back the one it
 * found, so it can be called in the middle of other drawing. Without a ready Graphics, the frame
 * and camera entry points return without drawing.
 */
#include "engine/render/internal/render_pipeline.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/internal/device_texture.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_view.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Layer n is seen when bit n of the mask is set: layer 5 needs 0x20. The range check comes first
// because shifting a 32-bit value by 32 or more is undefined.
bool SeesLayer(const Camera& cam, const Node* n) {
  const int layer = n->layer;
  return layer >= 0 && layer < 32 && ((cam.cullingMask >> layer) & 1u);
}

// True when the camera paints every screen pixel before drawing, so an earlier clear would be wasted.
bool CoversScreenOpaquely(const Camera& cam) {
  const Rect r = cam.pixelRect();
  return cam.clearFlags == CameraClearFlags::SolidColor && cam.backgroundColor.a >= 1 && r.x <= 0 &&
         r.y <= 0 && r.width >= Screen::width() && r.height >= Screen::height();
}

struct SortEntry {
  Renderer* r;
  int layer, order;
  float depth;
  std::uint64_t creation;
};

}  // namespace

RenderPipeline& RenderPipeline::Get() {
  static RenderPipeline* p = new RenderPipeline();  // never freed: its layers outlive static teardown
  return *p;
}

void RenderPipeline::SetCanvasPass(std::function<void()> pass) {
  _canvasPass = std::move(pass);
}

void RenderPipeline::SetBatchSource(std::function<void(const Camera&, std::vector<Batch>&)> source) {
  _batchSource = std::move(source);
}

// `all` must already be in drawing order, since both the search for a cover and the merge with the
// batches rely on it.
void RenderPipeline::DrawWithBatches(const RenderView& view, const Camera& cam,
                                     const std::vector<Renderer*>& all) {
  // Whatever is drawn before the last renderer that paints the whole view opaquely cannot show.
  size_t first = all.size();
  while (first > 0 && !all[first - 1]->CoversView(view)) --first;
  const Renderer* cover = first > 0 ? all[first - 1] : nullptr;
  // The covering renderer itself is kept. With ten renderers where index 6 is the last to cover
  // the view, first stops at 7 and the copy starts at 6, dropping six.
  const std::vector<Renderer*> sorted(all.begin() + static_cast<std::ptrdiff_t>(cover ? first - 1 : 0),
                                      all.end());
  std::vector<Batch> batches;
  if (_batchSource) _batchSource(cam, batches);
  if (cover) {
    const int layer = cover->sortingLayerID(), order = cover->sortingOrder;
    // A batch survives only if it sorts strictly after the cover. One with the same layer and
    // order would be drawn before the cover, and so be hidden by it.
    std::erase_if(
        batches, [&](const Batch& b) { return !(layer < b.layer || (layer == b.layer && order < b.order)); });
  }
  if (batches.empty()) {
    DrawSorted(view, cam, sorted);
    return;
  }
  // Stable, so batches with equal layer and order keep the order in which the source added them.
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  // Renderers between two batches are drawn as one run, so mask groups still form inside a run.
  std::vector<Renderer*> run;
  size_t next = 0;
  for (const Batch& b : batches) {
    run.clear();
    for (; next < sorted.size(); ++next) {
      const Renderer* r = sorted[next];
      const int layer = r->sortingLayerID();
      // On a tie the batch goes first: for a batch at layer 1, order 5, a renderer at order 4
      // joins this run, while one at order 5 waits for a later run. `next` carries over between
      // batches, so each renderer is drawn once.
      if (layer > b.layer || (layer == b.layer && r->sortingOrder >= b.order)) break;
      run.push_back(sorted[next]);
    }
    DrawSorted(view, cam, run);
    if (b.draw) b.draw(view);
  }
  // What is left sorts at or after the last batch.
  run.assign(sorted.begin() + static_cast<std::ptrdiff_t>(next), sorted.end());
  DrawSorted(view, cam, run);
}

std::vector<Renderer*> RenderPipeline::VisibleRenderers(const Camera& cam) const {
  const RenderView view = cam.View();
  std::vector<SortEntry> entries;
  for (Renderer* r : Renderer::All()) {
    // Renderers destroyed this frame are already gone from the picture.
    if (!r->isActiveAndEnabled() || r->node()->isDestroyed() || !SeesLayer(cam, r->node())) continue;
    // The keys are read once per renderer, so they can't change while the sort compares them.
    entries.push_back(
        {r, r->sortingLayerID(), r->sortingOrder, view.Depth(r->SortPoint()), r->creationIndex()});
  }
  std::sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // farther first
    // Creation numbers differ between renderers, so no two entries tie and the order is the same
    // on every run, even with an unstable sort.
    return a.creation < b.creation;
  });
  std::vector<Renderer*> out;
  out.reserve(entries.size());
  for (const SortEntry& e : entries) out.push_back(e.r);
  return out;
}

void RenderPipeline::RenderCamera(Camera& cam) {
  Graphics& g = Graphics::Get();
  if (!g.ready()) return;
  SDL_Texture* target = nullptr;
  // A camera whose target texture can't be had is skipped; going on with a null target would paint
  // its picture on the screen.
  if (cam.targetTexture && !(target = SdlTextureOf(*cam.targetTexture))) return;
  SDL_Texture* previous = g.renderTarget();
  g.SetRenderTarget(target);
  const RenderView view = cam.View();
  const SDL_Point size = g.TargetSize();
  if (view.viewport.w > 0 && view.viewport.h > 0) {
    // A viewport that fills the target needs no clip and can clear the target as a whole. An empty
    // viewport draws nothing, but the target is still restored below.
    const bool whole = view.viewport.x <= 0 && view.viewport.y <= 0 && view.viewport.w >= size.x &&
                       view.viewport.h >= size.y;
    if (cam.clearFlags == CameraClearFlags::SolidColor)
      g.Clear(cam.backgroundColor, whole ? nullptr : &view.viewport);
    if (!whole) g.PushClip(view.viewport);
    DrawWithBatches(view, cam, VisibleRenderers(cam));
    if (!whole) g.PopClip();
  }
  // Queued draws belong to this target, so they go out before it is switched back.
  g.Flush();
  g.SetRenderTarget(previous);
}

void RenderPipeline::DrawSorted(const RenderView& view, const Camera& cam,
                                const std::vector<Renderer*>& sorted) {
  std::vector<SpriteMask*> masks;
  for (SpriteMask* m : SpriteMask::All())
    if (m->isActiveAndEnabled() && m->sprite && SeesLayer(cam, m->node())) masks.push_back(m);
  std::vector<SpriteMask*> affecting, next;
  std::vector<Renderer*> group;
  // Keeps the order of `masks`, so two results can be compared directly to tell whether two
  // renderers share the same masks.
  auto masksFor = [&](const Renderer* r, std::vector<SpriteMask*>& out) {
    out.clear();
    for (SpriteMask* m : masks)
      if (m->Affects(*r)) out.push_back(m);
  };
  for (size_t i = 0; i < sorted.size();) {
    Renderer* r = sorted[i];
    const SpriteMaskInteraction mode = r->maskInteraction;
    if (mode != SpriteMaskInteraction::None) masksFor(r, affecting);
    // Outside-mask with no mask affecting it hides nothing, so the renderer draws directly and
    // needs no layer.
    if (mode == SpriteMaskInteraction::None ||
        (mode == SpriteMaskInteraction::VisibleOutsideMask && affecting.empty())) {
      r->Draw(view);
      ++i;
      continue;
    }
    // A run of neighbours with the same interaction and the same masks shares one layer.
    group.assign(1, r);
    // Only adjacent renderers are grouped; joining ones further apart would change the drawing
    // order.
    size_t j = i + 1;
    for (; j < sorted.size() && sorted[j]->maskInteraction == mode; ++j) {
      masksFor(sorted[j], next);
      if (next != affecting) break;
      group.push_back(sorted[j]);
    }
    // An empty list here means inside-mask with no mask to show through, so the whole group stays
    // invisible.
    if (!affecting.empty())
      _masks.DrawGroup(view, group, affecting, mode == SpriteMaskInteraction::VisibleInsideMask);
    i = j;
  }
}

void RenderPipeline::DrawFrame() {
  Graphics& g = Graphics::Get();
  if (!g.ready()) return;
  std::vector<Camera*> cams = Camera::allCameras();
  // Cameras drawing into textures go first so the screen cameras of the same frame may show them.
  const auto firstOnScreen = std::stable_partition(
      cams.begin(), cams.end(), [](const Camera* c) { return c->targetTexture != nullptr; });
  g.SetRenderTarget(nullptr);
  // The end test also guards the dereference. Only the first screen camera matters, because later
  // ones draw over its result.
  if (firstOnScreen == cams.end() || !CoversScreenOpaquely(**firstOnScreen)) g.Clear(Color::black());
  for (Camera* c : cams) RenderCamera(*c);
  // The canvas pass expects the screen as its target.
  g.SetRenderTarget(nullptr);
  if (_canvasPass) _canvasPass();
  g.Flush();
  g.SetRenderTarget(nullptr);
  g.MarkFrameDrawn();
}

void RenderPipeline::Render() {
  Graphics& g = Graphics::Get();
  if (!g.ready()) return;
  // Returning here leaves out the screen cameras and the canvas pass; the stale mark records that
  // the screen picture is out of date.
  if (g.headless() && !_drawEveryFrame) {
    RenderTextureCameras();  // their pictures may be read or shown later
    g.MarkFrameStale();
    return;
  }
  DrawFrame();
  Present();
}

void RenderPipeline::RenderTextureCameras() {
  bool drew = false;
  for (Camera* c : Camera::allCameras())
    if (c->targetTexture) {
      RenderCamera(*c);
      drew = true;
    }
  if (drew) Present();  // keeps the driver's queue short
}

void RenderPipeline::Present() {
  Graphics::Get().Present();
}

// The canvas pass, the batch source and the draw-every-frame setting stay as they were.
void RenderPipeline::Reset() {
  RenderTexture::active.reset();
  SortingLayers::Reset();
  _masks.Release();
}

}  // namespace engine
