#include "engine/ui/canvas_draw_list.h"

#include <algorithm>
#include <cmath>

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

struct Layer {
  int order;
  std::vector<UiDrawItem> items;
};

Rect ScreenBounds(const RectTransform* rt) {
  Vector3 c[4];
  rt->GetLocalCorners(c);
  const Matrix4& m = rt->node()->WorldMatrix();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector3& p : c) {
    Vector3 w = m.MultiplyPoint(p);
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
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void ApplyGroups(const Node* n, State& s) {
  for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
    if (!g->isActiveAndEnabled()) continue;
    if (g->ignoreParentGroups()) {
      s.alpha = g->alpha();
      s.blocks = g->blocksRaycasts();
    } else {
      s.alpha *= g->alpha();
      s.blocks = s.blocks && g->blocksRaycasts();
    }
  }
}

bool StartsLayer(const Node* n) {
  for (Canvas* c : n->GetComponents<Canvas>())
    if (c->isActiveAndEnabled() && c->overrideSorting()) return true;
  return false;
}

int LayerOrder(const Node* n) {
  for (Canvas* c : n->GetComponents<Canvas>())
    if (c->isActiveAndEnabled()) return c->sortingOrder();
  return 0;
}

void Visit(const Node* n, State s, size_t layer, std::vector<Layer>& layers, bool isLayerRoot) {
  if (!n->activeInHierarchy()) return;
  if (!isLayerRoot && StartsLayer(n)) {
    layers.push_back({LayerOrder(n), {}});
    layer = layers.size() - 1;
  }
  ApplyGroups(n, s);
  for (auto& c : n->components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->isActiveAndEnabled()) continue;
    layers[layer].items.push_back({g, s.alpha, s.blocks, s.clipped, s.clip, layers[layer].order});
  }
  for (RectMask2D* m : n->GetComponents<RectMask2D>()) {
    if (!m->isActiveAndEnabled()) continue;
    if (RectTransform* rt = RectTransform::Of(n)) {
      Rect b = ScreenBounds(rt);
      s.clip = s.clipped ? Intersect(s.clip, b) : b;
      s.clipped = true;
    }
  }
  for (auto& ch : n->children()) Visit(ch.get(), s, layer, layers, false);
}

}  // namespace

std::vector<UiDrawItem> CanvasDrawList::Collect() {
  std::vector<Layer> layers;
  for (Canvas* root : Canvas::RootCanvasesInDrawOrder()) {
    layers.push_back({root->sortingOrder(), {}});
    Visit(root->node(), State{}, layers.size() - 1, layers, true);
  }
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.order < b.order; });
  std::vector<UiDrawItem> out;
  for (Layer& l : layers) out.insert(out.end(), l.items.begin(), l.items.end());
  return out;
}

}  // namespace engine
