/*
 * Keeps a group's opacity in range and answers whether input may reach a node by walking from that
 * node up to the root.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
  _alpha = std::clamp(a, 0.f, 1.f);
}

bool CanvasGroup::AllowsInteraction(const Node* n) {
  for (; n; n = n->parent()) {
    for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!g->interactable()) return false;
      // Ends the walk at once, so later groups on this same node are skipped too.
      if (g->ignoreParentGroups()) return true;
    }
  }
  return true;
}

}  // namespace engine
