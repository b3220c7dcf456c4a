/*
 * Flattens the canvas trees into layers of graphics. CollectLayers opens a layer for each enabled
 * root canvas, and Visit walks its nodes depth first, passing alpha, raycast permission and clip
 * down by value, so a node's changes reach its subtree but not its siblings. Layers opened by
 * nested canvases are appended as they are met and put into drawing order at the end; Collect
 * joins their items into one list.
 */
#include "engine/ui/canvas_draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

struct State {
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

Rect ScreenBounds(const RectTransform* rt, const Canvas* root) {
  Vector3 c[4];
  rt->GetLocalCorners(c);
  const Matrix4& m = rt->node()->WorldMatrix();
  // Starts inside out so the first corner sets all four limits; a rotated rectangle yields the
  // upright box around it.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector3& p : c) {
    Vector2 w = root->WorldToScreenPoint(m.MultiplyPoint(p));
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Clamped so rectangles that don't meet give an empty clip, not a negative size.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void ApplyGroups(const Node* n, State& s) {
  for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
    if (!g->isActiveAndEnabled()) continue;
    // An ignoring group replaces what came from above, others multiply: 0.5 under 0.5 gives 0.25,
    // or 0.5 when ignoring. The clip stays as inherited.
    if (g->ignoreParentGroups()) {
      s.alpha = g->alpha();
      s.blocks = g->blocksRaycasts();
    } else {
      s.alpha *= g->alpha();
      s.blocks = s.blocks && g->blocksRaycasts();
    }
  }
}

Canvas* LayerCanvas(const Node* n) {
  for (Canvas* c : n->GetComponents<Canvas>())
    if (c->isActiveAndEnabled() && c->overrideSorting()) return c;
  return nullptr;
}

UiDrawLayer MakeLayer(Canvas* c, Camera* cam) {
  return {c, cam, cam ? c->sortingLayerID() : 0, c->sortingOrder(), {}};
}

struct Walk {
  const Canvas* root;
  Camera* camera;
  std::vector<UiDrawLayer>& layers;
};

void Visit(const Node* n, State s, size_t layer, Walk& w, bool isLayerRoot) {
  if (!n->activeInHierarchy()) return;
  // A root that also overrides sorting already has its layer; without this test it would open a
  // second one.
  if (!isLayerRoot)
    if (Canvas* c = LayerCanvas(n)) {
      w.layers.push_back(MakeLayer(c, w.camera));
      // Kept as an index because push_back can move the layers in memory.
      layer = w.layers.size() - 1;
    }
  ApplyGroups(n, s);
  for (auto& c : n->components()) {
    auto* g = ComponentCast<Graphic>(c.get());
    if (!g || !g->isActiveAndEnabled()) continue;
    w.layers[layer].items.push_back({g, s.alpha, s.blocks, s.clipped, s.clip, w.layers[layer].sortingOrder});
  }
  // Masks are applied after the node's own graphics were added, so they clip its descendants and
  // not the node itself.
  for (RectMask2D* m : n->GetComponents<RectMask2D>()) {
    if (!m->isActiveAndEnabled()) continue;
    if (RectTransform* rt = RectTransform::Of(n)) {
      Rect b = ScreenBounds(rt, w.root);
      s.clip = s.clipped ? Intersect(s.clip, b) : b;
      s.clipped = true;
    }
  }
  for (auto& ch : n->children()) Visit(ch.get(), s, layer, w, false);
}

}  // namespace

std::vector<UiDrawLayer> CanvasDrawList::CollectLayers() {
  std::vector<UiDrawLayer> layers;
  for (Canvas* root : Canvas::RootCanvasesInDrawOrder()) {
    Walk w{root, root->renderCamera(), layers};
    layers.push_back(MakeLayer(root, w.camera));
    Visit(root->node(), State{}, layers.size() - 1, w, true);
  }
  // overlays last (on top); camera layers as their cameras draw them
  std::stable_sort(layers.begin(), layers.end(), [](const UiDrawLayer& a, const UiDrawLayer& b) {
    if (!a.camera != !b.camera) return a.camera != nullptr;
    if (a.camera && a.camera != b.camera) {
      if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
      return a.camera->creationIndex() < b.camera->creationIndex();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    // Layers equal in every key stay in the order they were collected, as the sort is stable,
    // which preserves hierarchy order.
    return a.sortingOrder < b.sortingOrder;
  });
  return layers;
}

std::vector<UiDrawItem> CanvasDrawList::Collect() {
  std::vector<UiDrawItem> out;
  for (UiDrawLayer& l : CollectLayers()) out.insert(out.end(), l.items.begin(), l.items.end());
  return out;
}

}  // namespace engine
