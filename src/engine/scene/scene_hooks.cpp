#include "engine/scene/scene_hooks.h"

namespace engine {

std::vector<std::function<void(Component*)>>& SceneHooks::ComponentDeactivated() {
  static std::vector<std::function<void(Component*)>> v;
  return v;
}
std::vector<std::function<void(Component*)>>& SceneHooks::ComponentDestroyed() {
  static std::vector<std::function<void(Component*)>> v;
  return v;
}
std::vector<std::function<void(Node*)>>& SceneHooks::NodeDestroyed() {
  static std::vector<std::function<void(Node*)>> v;
  return v;
}

}  // namespace engine
