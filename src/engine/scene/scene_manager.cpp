/*
 * Keeps the active scene, the persistent one and at most one scene in preparation. Register stores
 * build steps by index; LoadScene runs them in one go, while LoadSceneAsync only sets up _pending
 * and leaves the steps to Tick. Both routes end in Activate, which tears the old active scene down
 * before the new one is switched on.
 */
#include "engine/scene/scene_manager.h"

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

SceneManager& SceneManager::Get() {
  static auto& m = *new SceneManager();  // never freed: scenes are unloaded by Lifetime::StopAll
  return m;
}

void SceneManager::Register(int index, std::string name, std::vector<BuildStep> steps) {
  if (index < 0) return;
  // Indices may come in any order: registering 3 first makes entries 0 to 2 without steps, which
  // both load calls refuse as not registered.
  if (static_cast<size_t>(index) >= _entries.size()) _entries.resize(static_cast<size_t>(index) + 1);
  _entries[static_cast<size_t>(index)] = {std::move(name), std::move(steps)};
}

Scene* SceneManager::GetActiveScene() {
  if (!_active) {
    _active = std::make_unique<Scene>("Untitled");
    _active->SetActive(true);
  }
  return _active.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  if (_persistent) out.push_back(_persistent.get());
  if (_active) out.push_back(_active.get());
  return out;
}

void SceneManager::DontDestroyOnLoad(Node* node) {
  if (!node) return;
  Node* r = node->root();
  Scene* from = r->scene();
  if (!_persistent) {
    _persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    _persistent->SetActive(true);
  }
  // A tree that has no scene, or was moved before, stays where it is.
  if (!from || from == _persistent.get()) return;
  _persistent->AddRoot(from->TakeRoot(r));
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  if (_active) {
    std::unique_ptr<Scene> old = std::move(_active);
    old->DestroyAllNow();
  }
  _active = std::move(scene);
  _active->SetActive(true);
}

void SceneManager::LoadScene(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _entries.size() ||
      _entries[static_cast<size_t>(index)].steps.empty()) {
    Debug::LogError("Scene with build index " + std::to_string(index) + " is not registered");
    return;
  }
  auto& e = _entries[static_cast<size_t>(index)];
  auto scene = std::make_unique<Scene>(e.name, index);
  // The old scene is still the active one while the steps run; Activate unloads it afterwards.
  for (auto& step : e.steps) step(*scene);
  Activate(std::move(scene));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  if (index < 0 || static_cast<size_t>(index) >= _entries.size() ||
      _entries[static_cast<size_t>(index)].steps.empty()) {
    Debug::LogError("Scene with build index " + std::to_string(index) + " is not registered");
    op->isDone = true;
    return op;
  }
  _pending = std::make_unique<Pending>();
  _pending->index = index;
  _pending->scene = std::make_unique<Scene>(_entries[static_cast<size_t>(index)].name, index);
  _pending->op = op;
  return op;
}

void SceneManager::Tick() {
  if (!_pending) return;
  auto& steps = _entries[static_cast<size_t>(_pending->index)].steps;
  if (_pending->step < steps.size()) {
    steps[_pending->step++](*_pending->scene);
    // Three steps give 0.3, 0.6 and 0.9 on successive calls. Activation waits for a later call,
    // even if it is already allowed.
    _pending->op->progress = 0.9f * static_cast<float>(_pending->step) / static_cast<float>(steps.size());
    return;
  }
  if (!_pending->op->allowSceneActivation) return;
  // Empties _pending first, so that a LoadSceneAsync made by code running inside Activate gets the
  // slot and is not wiped afterwards.
  std::unique_ptr<Pending> p = std::move(_pending);
  Activate(std::move(p->scene));
  p->op->progress = 1;
  p->op->isDone = true;
}

void SceneManager::Reset() {
  _pending.reset();
  // Roots go while _active is still set, so a teardown callback that asks for the active scene
  // does not cause a new one to be made.
  if (_active) _active->DestroyAllNow();
  if (_persistent) _persistent->DestroyAllNow();
  _active.reset();
  _persistent.reset();
  _entries.clear();
}

}  // namespace engine
