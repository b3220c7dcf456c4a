// Scenes are built by code and registered by build index. LoadScene swaps at
// once; LoadSceneAsync prepares the new scene one build step per frame while
// the current one keeps running, and activates it when allowed. Nodes moved
// by DontDestroyOnLoad live in their own scene that is never unloaded.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Node;

/// Progress of a scene prepared in the background.
struct AsyncOperation {
  /// 0 to 0.9 while building, 0.9 once built and waiting for activation, 1 when active.
  float progress = 0;
  bool isDone = false;
  /// While false, a built scene waits at 0.9 instead of activating.
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  /// One build step; a scene is built by running its steps in order.
  using BuildStep = std::function<void(Scene&)>;

  static SceneManager& Get();
  /// Registers how scene `index` is built (steps run one per frame when loaded async).
  void Register(int index, std::string name, std::vector<BuildStep> steps);
  /// Unloads the current scene and builds scene `index` now; it becomes active.
  void LoadScene(int index);
  /// Starts preparing scene `index` in the background; returns its progress record.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  /// Advances background preparation by one step; called once per frame by the frame loop.
  void Tick();
  /// The scene new root nodes go to.
  Scene* GetActiveScene();
  /// Every loaded scene, the survivors' scene first.
  std::vector<Scene*> LoadedScenes();
  /// Moves a root node (or the root of its tree) to the scene that survives scene changes.
  void DontDestroyOnLoad(Node* node);
  /// Unloads everything, registrations included (tests).
  void Reset();

 private:
  struct Entry {
    std::string name;
    std::vector<BuildStep> steps;
  };
  struct Pending {
    int index;
    std::unique_ptr<Scene> scene;
    size_t step = 0;
    std::shared_ptr<AsyncOperation> op;
  };
  void Activate(std::unique_ptr<Scene> scene);
  std::vector<Entry> _entries;
  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
  std::unique_ptr<Pending> _pending;
};

}  // namespace engine
