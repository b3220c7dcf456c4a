/*
 * Builds object trees from templates held in a process-wide table by path, where Register fills
 * the table, Find looks up and Instantiate runs the build function.
 */
#include "engine/scene/prefab.h"

#include "engine/platform/debug_log.h"

namespace engine {

Node* Prefab::Instantiate(Node* parent) const {
  Node* n = build ? build(parent) : nullptr;
  if (!n) Debug::LogError("Prefab '" + path + "' built nothing");
  return n;
}

PrefabRegistry& PrefabRegistry::Get() {
  static PrefabRegistry* registry = new PrefabRegistry();
  return *registry;
}

std::shared_ptr<Prefab> PrefabRegistry::Register(std::string path, std::function<Node*(Node* parent)> build) {
  if (path.empty() || !build) {
    Debug::LogError("PrefabRegistry.Register: a template needs a path and a build function ('" + path + "')");
    return nullptr;
  }
  // Reuses the existing Prefab object, so handles given out earlier build with the new function.
  // The key is copied here, before `path` is moved from.
  auto& slot = _prefabs[path];
  if (!slot) slot = std::make_shared<Prefab>();
  slot->path = std::move(path);
  slot->build = std::move(build);
  return slot;
}

std::shared_ptr<Prefab> PrefabRegistry::Find(std::string_view path) const {
  auto it = _prefabs.find(std::string(path));
  return it == _prefabs.end() ? nullptr : it->second;
}

}  // namespace engine
