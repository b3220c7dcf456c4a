// Finds a component of type T among the loaded scenes, inactive objects
// included, or makes a new root object named after T that carries one. The
// single-instance bases of the game and its services layer are built on it.
#pragma once
#include <string>
#include <typeinfo>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace engine {

/// The last plain name in a mangled type name ("N10CorvaneSDK6SDKManagerE" gives "SDKManager").
inline std::string ShortTypeName(const char* mangled) {
  std::string n = mangled, last;
  for (size_t i = 0; i < n.size();) {
    if (n[i] < '0' || n[i] > '9') {
      ++i;
      continue;
    }
    size_t len = 0;
    while (i < n.size() && n[i] >= '0' && n[i] <= '9') len = len * 10 + static_cast<size_t>(n[i++] - '0');
    last = n.substr(i, len);
    i += len;
  }
  return last.empty() ? n : last;
}

template <class T>
T* FindOrCreateComponent() {
  for (Scene* s : SceneManager::Get().LoadedScenes())
    for (auto& r : s->roots())
      if (T* t = r->template GetComponentInChildren<T>(true); t && !t->isDestroyed()) return t;
  return Node::Create(ShortTypeName(typeid(T).name()))->template AddComponent<T>();
}

}  // namespace engine
