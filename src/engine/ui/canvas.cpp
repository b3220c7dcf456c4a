#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/hierarchy_order.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Live() {
  static std::vector<Canvas*> v;
  return v;
}
Vector2 ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (!root) root = this;
  if (CanvasScaler* s = root->node()->GetComponent<CanvasScaler>(); s && s->enabled())
    return s->ScaleFactorForScreen(ScreenSize());
  return root->_scaleFactor;
}

void Canvas::SetScaleFactor(float s) {
  s = std::max(s, 0.01f);
  if (s == _scaleFactor) return;
  _scaleFactor = s;
  LayoutRebuilder::MarkDirty();
}

bool Canvas::isRootCanvas() const {
  for (const Node* n = node()->parent(); n; n = n->parent())
    for (Canvas* c : n->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* found = nullptr;
  for (const Node* n = node(); n; n = n->parent())
    for (Canvas* c : n->GetComponents<Canvas>())
      if (c->isActiveAndEnabled() || c == this) found = c;
  return found;
}

Vector2 Canvas::size() const {
  RectTransform* rt = RectTransform::Of(node());
  return rt ? rt->rect().size() : Vector2{};
}

int Canvas::effectiveSortingOrder() const {
  for (const Node* n = node(); n; n = n->parent())
    for (Canvas* c : n->GetComponents<Canvas>())
      if ((c->isActiveAndEnabled() || c == this) && (c->_overrideSorting || c->isRootCanvas()))
        return c->_sortingOrder;
  return _sortingOrder;
}

Canvas* Canvas::FindCanvas(const Node* n) {
  for (; n; n = n->parent())
    for (Canvas* c : n->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
  return Live();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  struct Keyed {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Keyed> roots;
  for (Canvas* c : Live())
    if (c->isRootCanvas()) roots.push_back({c, HierarchyOrder::KeyOf(c->node())});
  std::stable_sort(roots.begin(), roots.end(), [](const Keyed& a, const Keyed& b) {
    if (a.canvas->_sortingOrder != b.canvas->_sortingOrder)
      return a.canvas->_sortingOrder < b.canvas->_sortingOrder;
    return a.key < b.key;
  });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (auto& k : roots) out.push_back(k.canvas);
  return out;
}

void Canvas::ForceUpdateCanvases() {
  LayoutRebuilder::EnsureUpdated();
}

bool Canvas::ApplyScreen() {
  if (!isRootCanvas()) return false;
  Vector2 screen = ScreenSize();
  float s = scaleFactor();
  if (screen == _appliedScreen && s == _appliedScale) return false;
  _appliedScreen = screen;
  _appliedScale = s;
  Node* n = node();
  Vector3 centre{screen.x / 2, screen.y / 2, 0};
  if (n->parent()) {
    Vector3 ps = n->parent()->lossyScale();
    n->SetPosition(centre);
    n->SetLocalScale({ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1});
  } else {
    n->SetLocalPosition(centre);
    n->SetLocalScale({s, s, 1});
  }
  RectTransform* rt = RectTransform::Of(n);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({screen.x / s, screen.y / s});
  rt->SyncPosition();
  LayoutRebuilder::MarkDirty();
  return true;
}

void Canvas::Awake() {
  if (!RectTransform::Of(node())) node()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  CanvasRenderer::Register();
  Live().push_back(this);
  _appliedScale = -1;
  ApplyScreen();
  LayoutRebuilder::MarkDirty();
}

void Canvas::OnDisable() {
  std::erase(Live(), this);
  LayoutRebuilder::MarkDirty();
}

}  // namespace engine
