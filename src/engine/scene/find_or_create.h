// Finds a component of type T among the loaded scenes, inactive objects
// included, or makes a new root object of the given name that carries one. The
// single-instance bases of the game and its services layer are built on it.
#pragma once
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace engine {

/// The T in the loaded scenes, or a new root object named `name` carrying one.
template <class T>
T* FindOrCreateComponent(const std::string& name) {
  for (Scene* s : SceneManager::Get().LoadedScenes())
    for (auto& r : s->roots())
      if (T* t = r->template GetComponentInChildren<T>(true); t && !t->isDestroyed()) return t;
  return Node::Create(name)->template AddComponent<T>();
}

}  // namespace engine
