/*
 * Builds the key from the node up to its root, adds the scene index and reverses the result, so a
 * parent's key is a prefix of its child's and sorts before it.
 */
#include "engine/ui/hierarchy_order.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace engine {

std::vector<int> HierarchyOrder::KeyOf(const Node* n) {
  std::vector<int> key;
  const Node* top = n;
  for (; n; n = n->parent()) {
    key.push_back(n->GetSiblingIndex());
    top = n;
  }
  auto scenes = SceneManager::Get().LoadedScenes();
  // A scene that is not among the loaded ones keeps this index and sorts after them all.
  int sceneIndex = static_cast<int>(scenes.size());
  Scene* s = top ? top->scene() : nullptr;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == s) sceneIndex = static_cast<int>(i);
  key.push_back(sceneIndex);
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace engine
