#include "engine/scene/scene_hooks.h"

namespace engine {

// The lists are never freed: scenes still being torn down at process exit call them.
std::vector<std::function<void(Component*)>>& SceneHooks::ComponentDeactivated() {
  static auto* v = new std::vector<std::function<void(Component*)>>();
  return *v;
}
std::vector<std::function<void(Component*)>>& SceneHooks::ComponentDestroyed() {
  static auto* v = new std::vector<std::function<void(Component*)>>();
  return *v;
}
std::vector<std::function<void(Node*)>>& SceneHooks::NodeDestroyed() {
  static auto* v = new std::vector<std::function<void(Node*)>>();
  return *v;
}

}  // namespace engine
