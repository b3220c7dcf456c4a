/*
 * Runs the layout pass over whole canvas trees, one axis at a time, guarded by a dirty flag and a
 * running flag. For each axis the sizes are gathered from the leaves up, then controllers act from
 * the root down, so heights are computed with final widths. A last walk moves nodes whose parent
 * rectangle changed.
 */
#include "engine/ui/layout_rebuilder.h"

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool g_dirty = true;
bool g_running = false;

// Matches by dynamic_cast, so a component with both roles, such as a layout group, is found as an
// element and as a controller.
template <class T>
std::vector<T*> Live(const Node* n) {
  std::vector<T*> out;
  for (auto& c : n->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->isActiveAndEnabled()) out.push_back(t);
  return out;
}

void CalculateInputs(Node* n, int axis) {
  if (!n->activeInHierarchy()) return;
  for (auto& ch : n->children()) CalculateInputs(ch.get(), axis);
  for (ILayoutElement* e : Live<ILayoutElement>(n)) {
    if (axis == 0)
      e->CalculateLayoutInputHorizontal();
    else
      e->CalculateLayoutInputVertical();
  }
}

void RunControllers(Node* n, int axis) {
  if (!n->activeInHierarchy()) return;
  // The parent may just have been resized, so the node is moved to its new reference before its
  // own controllers act.
  if (RectTransform* rt = RectTransform::Of(n)) rt->SyncPosition();
  auto controllers = Live<ILayoutController>(n);
  // Pass 0 runs controllers that size their own node, pass 1 the rest, so groups place children
  // inside the final size.
  for (int pass = 0; pass < 2; ++pass)
    for (ILayoutController* c : controllers) {
      if (c->controlsSelf() != (pass == 0)) continue;
      if (axis == 0)
        c->SetLayoutHorizontal();
      else
        c->SetLayoutVertical();
    }
  for (auto& ch : n->children()) RunControllers(ch.get(), axis);
}

void SyncTree(Node* n) {
  if (RectTransform* rt = RectTransform::Of(n)) rt->SyncPosition();
  for (auto& ch : n->children()) SyncTree(ch.get());
}

void Rebuild(Node* root) {
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(root, axis);
    RunControllers(root, axis);
  }
  SyncTree(root);
}

}  // namespace

void LayoutRebuilder::MarkDirty() {
  g_dirty = true;
}
bool LayoutRebuilder::dirty() {
  return g_dirty;
}

void LayoutRebuilder::EnsureUpdated() {
  // Code running inside the pass can ask for world corners, which calls back here; without this
  // return it would recurse.
  if (g_running) return;
  g_running = true;
  std::vector<Canvas*> roots = Canvas::RootCanvasesInDrawOrder();
  for (Canvas* c : roots) c->ApplyScreen();
  for (LayoutGroup* g : LayoutGroup::LiveGroups())
    if (g->ChildrenChanged()) g_dirty = true;
  if (g_dirty) {
    for (Canvas* c : roots) Rebuild(c->node());
    // Cleared after the rebuild, because the setters used by controllers mark layout dirty again
    // and would otherwise cause a pass on every call.
    g_dirty = false;
  }
  g_running = false;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(Node* root) {
  if (!root || g_running) return;
  g_running = true;
  Rebuild(root);
  g_running = false;
}

void LayoutRebuilder::Reset() {
  g_dirty = true;
  g_running = false;
}

}  // namespace engine
