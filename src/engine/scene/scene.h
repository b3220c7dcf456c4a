// A scene: a named set of root nodes. Scenes are built by code; the scene
// manager loads them by index, at once or prepared over several frames.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1);
  ~Scene();
  const std::string& name() const { return _name; }
  int buildIndex() const { return _buildIndex; }
  /// True while the scene's roots take part in the game (loaded and activated).
  bool isActive() const { return _active; }
  /// Root nodes in creation order.
  const std::vector<std::unique_ptr<Node>>& roots() const { return _roots; }
  /// Adopts a root node (owned by the scene from now on).
  void AddRoot(std::unique_ptr<Node> n);
  /// Releases a root node to a new owner.
  std::unique_ptr<Node> TakeRoot(Node* n);
  /// Turns the scene on or off: roots get activated or deactivated in hierarchy.
  void SetActive(bool active);
  /// Root by name, inactive included.
  Node* FindRoot(const std::string& name) const;
  /// Destroys every root now (used when a scene is unloaded; runs OnDisable and OnDestroy).
  void DestroyAllNow();

 private:
  friend class Node;
  std::string _name;
  int _buildIndex;
  bool _active = false;
  std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace engine
