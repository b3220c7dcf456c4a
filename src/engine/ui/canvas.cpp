/*
 * Keeps the list of enabled canvases, answers which canvas and camera govern a node, and fits root
 * canvases to the screen or camera view. Lookups walk up the parents on each call and cache
 * nothing, so enabling or reparenting takes effect at once. ApplyScreen remembers the inputs of
 * its last fit in _applied and skips the work while they match; the mode, camera and plane
 * distance setters clear that key. OnEnable adds the canvas to the list that root collection
 * reads, and OnDisable takes it out.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/hierarchy_order.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Live() {
  static auto& v = *new std::vector<Canvas*>();  // never freed: canvases unloaded at exit leave it
  return v;
}
// Stops at the first canvas on `n` that `take` accepts, in the order GetComponents gives them; builds no
// list.
template <class F>
bool TakeCanvasOn(const Node* n, F&& take) {
  for (auto& comp : n->components())
    if (Canvas* c = ComponentCast<Canvas>(comp.get()); c && !comp->isDestroyed() && take(c)) return true;
  return false;
}
Vector2 ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  // rootCanvas skips destroyed components, so it can return null once this canvas is marked
  // destroyed; its own values then serve.
  if (!root) root = this;
  if (CanvasScaler* s = root->node()->GetComponent<CanvasScaler>(); s && s->enabled())
    return s->ScaleFactorForScreen(ScreenSize());
  return root->_scaleFactor;
}

void Canvas::SetScaleFactor(float s) {
  // ApplyScreen divides by the scale, so it is kept above zero.
  s = std::max(s, 0.01f);
  if (s == _scaleFactor) return;
  _scaleFactor = s;
  LayoutRebuilder::MarkDirty();
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so canvases on the same node don't count, and a disabled canvas above
  // leaves this one a root.
  for (const Node* n = node()->parent(); n; n = n->parent())
    if (TakeCanvasOn(n, [](Canvas* c) { return c->isActiveAndEnabled(); })) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* found = nullptr;
  for (const Node* n = node(); n; n = n->parent())
    TakeCanvasOn(n, [&](Canvas* c) {
      // Accepts this canvas even when disabled; each hit overwrites the last, so the walk ends
      // with the outermost.
      if (c->isActiveAndEnabled() || c == this) found = c;
      return false;  // the last one on the topmost node wins
    });
  return found;
}

Vector2 Canvas::size() const {
  RectTransform* rt = RectTransform::Of(node());
  return rt ? rt->rect().size() : Vector2{};
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* found = nullptr;
  for (const Node* n = node(); n && !found; n = n->parent())
    TakeCanvasOn(n, [&](Canvas* c) {
      // Climbs to the nearest canvas that starts a layer: below a nested overriding canvas of
      // order 5 under a root of order 0, the result is 5.
      if ((c->isActiveAndEnabled() || c == this) && (c->_overrideSorting || c->isRootCanvas())) found = c;
      return found != nullptr;
    });
  return found ? found->_sortingOrder : _sortingOrder;
}

Canvas* Canvas::FindCanvas(const Node* n) {
  Canvas* found = nullptr;
  for (; n && !found; n = n->parent())
    TakeCanvasOn(n, [&](Canvas* c) {
      if (c->isActiveAndEnabled()) found = c;
      return found != nullptr;
    });
  return found;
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
  // Keys are built once per root, not in every comparison; as vectors they compare element by
  // element, so {0, 2} comes before {1}.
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

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == _renderMode) return;
  _renderMode = mode;
  // An empty key matches no fit, so the next ApplyScreen that gets as far as the comparison places
  // the canvas again.
  _applied.clear();
  LayoutRebuilder::MarkDirty();
}

Camera* Canvas::worldCamera() const {
  // kept as a plain pointer but only handed out while that camera is alive
  for (Camera* c : Camera::All())
    if (c == _worldCamera) return c;
  return nullptr;
}

void Canvas::SetWorldCamera(Camera* cam) {
  if (cam == _worldCamera) return;
  _worldCamera = cam;
  _applied.clear();
  LayoutRebuilder::MarkDirty();
}

void Canvas::SetPlaneDistance(float d) {
  if (d == _planeDistance) return;
  _planeDistance = d;
  _applied.clear();
  LayoutRebuilder::MarkDirty();
}

int Canvas::sortingLayerID() const {
  if (!_sortingLayerName.empty()) return SortingLayers::ResolveID(_sortingLayerName);
  const Canvas* root = rootCanvas();
  if (root && root != this && !root->_sortingLayerName.empty())
    return SortingLayers::ResolveID(root->_sortingLayerName);
  return SortingLayers::ResolveID("Default");
}

Camera* Canvas::renderCamera() const {
  const Canvas* root = rootCanvas();
  if (!root) root = this;
  if (root->_renderMode != RenderMode::ScreenSpaceCamera || !root->_worldCamera) return nullptr;
  // a disabled camera draws nothing, so its canvas falls back to the screen
  for (Camera* c : Camera::All())
    if (c == root->_worldCamera) return c->isActiveAndEnabled() ? c : nullptr;
  return nullptr;
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 p) const {
  if (Camera* cam = renderCamera()) {
    const Canvas* root = rootCanvas();  // never null here: renderCamera found a camera through it
    // The root's distance is used because a nested canvas follows its root's plane; its own
    // _planeDistance does not apply.
    return cam->ScreenToWorldPoint({p.x, p.y, root->_planeDistance});
  }
  return {p.x, p.y, 0};
}

Vector2 Canvas::WorldToScreenPoint(Vector3 w) const {
  if (Camera* cam = renderCamera()) {
    Vector3 s = cam->WorldToScreenPoint(w);
    return {s.x, s.y};
  }
  return {w.x, w.y};
}

bool Canvas::ApplyScreen() {
  if (!isRootCanvas() || !RectTransform::Of(node())) return false;
  Camera* cam = renderCamera();
  const float s = scaleFactor();
  // The canvas covers the camera's viewport (or the screen): its size in canvas units, where its centre
  // lies in the world, how it faces and how many world units one canvas unit is.
  Vector2 size = ScreenSize();
  Vector3 centre{size.x / 2, size.y / 2, 0};
  Quaternion facing;
  float unit = s;
  if (cam) {
    const Rect r = cam->pixelRect();
    size = {r.width, r.height};
    centre = cam->ScreenToWorldPoint({r.x + r.width / 2, r.y + r.height / 2, _planeDistance});
    facing = cam->node()->rotation();
    // An orthographic view is 2 * orthographicSize world units high, so size 5 over 1080 pixels
    // with s = 2 gives about 0.0185 world units per canvas unit.
    unit = s * (r.height > 0 ? 2 * cam->orthographicSize / r.height : 0.f);
  }
  std::vector<float> key{size.x,   size.y,   s,        unit,     centre.x, centre.y,
                         centre.z, facing.x, facing.y, facing.z, facing.w};
  // Stopping here when nothing changed also avoids marking layout dirty on each call.
  if (key == _applied) return false;
  _applied = std::move(key);
  Node* n = node();
  if (n->parent()) {
    Vector3 ps = n->parent()->lossyScale();
    n->SetPosition(centre);
    n->SetRotation(facing);
    // Local scale multiplies the parent's, so dividing gives the wanted world scale; a zero parent
    // scale can't be divided by, and unit is used as it is.
    n->SetLocalScale({ps.x != 0 ? unit / ps.x : unit, ps.y != 0 ? unit / ps.y : unit, 1});
  } else {
    n->SetLocalPosition(centre);
    n->SetLocalRotation(facing);
    n->SetLocalScale({unit, unit, 1});
  }
  RectTransform* rt = RectTransform::Of(n);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // With both anchors at one point the size delta is the full size: 1920x1080 pixels at s = 2
  // gives 960x540 canvas units.
  rt->SetSizeDelta({size.x / s, size.y / s});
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
  // Forces a fit even if the screen is as before, since the node may have been moved while
  // disabled.
  _applied.clear();
  ApplyScreen();
  LayoutRebuilder::MarkDirty();
}

void Canvas::OnDisable() {
  std::erase(Live(), this);
  LayoutRebuilder::MarkDirty();
}

}  // namespace engine
