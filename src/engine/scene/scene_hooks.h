// Callbacks other engine parts hang on the scene's lifecycle, so the scene
// does not have to know them: routines stop with their owner, tweens die
// with their node, colliders leave the physics world.
#pragma once
#include <functional>
#include <vector>

namespace engine {

class Node;
class Component;

struct SceneHooks {
  /// Runs when a live component goes inactive (its node deactivated, or the component disabled or destroyed).
  static std::vector<std::function<void(Component*)>>& ComponentDeactivated();
  /// Runs for every component just before it is freed.
  static std::vector<std::function<void(Component*)>>& ComponentDestroyed();
  /// Runs for every node just before it is freed.
  static std::vector<std::function<void(Node*)>>& NodeDestroyed();
};

}  // namespace engine
