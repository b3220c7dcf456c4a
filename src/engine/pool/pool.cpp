#include "engine/pool/pool.h"

#include <algorithm>
#include <string>

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_hooks.h"
#include "engine/time/tween_manager.h"

namespace engine {

namespace {
// A kept instance must not be moved by a tween started before it was given back.
void KillTweensBelow(const Node* n) {
  TweenManager::Get().Kill(n, false);
  for (const auto& child : n->children()) KillTweensBelow(child.get());
}
}  // namespace

Pool& Pool::Get() {
  static Pool* pool = new Pool();
  return *pool;
}

Pool::Pool() {
  SceneHooks::NodeDestroyed().push_back([this](Node* n) { OnNodeDestroyed(n); });
}

Node* Pool::Spawn(const Prefab* prefab, Node* parent) {
  if (!prefab) {
    Debug::LogError("Pool.Spawn: no template");
    return nullptr;
  }
  if (parent && parent->isDestroyed()) {
    Debug::LogWarning("Pool.Spawn: the parent of '" + prefab->path + "' is being destroyed");
  }
  Template& t = _templates[prefab];
  if (Node* reused = Reuse(t, parent)) return reused;
  return Build(prefab, t, parent);
}

Node* Pool::Build(const Prefab* prefab, Template& t, Node* parent) {
  Node* n = prefab->Instantiate(parent);
  if (!n) return nullptr;
  if (!t.recorded) {
    t.recorded = true;
    t.localPosition = n->localPosition();
    t.localRotation = n->localRotation();
    t.localScale = n->localScale();
  }
  _instances[n] = {prefab, false};
  t.spawned.push_back(n);
  n->SetActive(true);
  return n;
}

Node* Pool::Reuse(Template& t, Node* parent) {
  while (!t.kept.empty()) {
    Node* n = t.kept.front();
    t.kept.pop_front();
    if (n->isDestroyed()) continue;  // leaves the pool through the destroy hook at the end of the frame
    _instances[n].kept = false;
    t.spawned.push_back(n);
    n->SetParent(parent, false);
    n->SetLocalPosition(t.localPosition);
    n->SetLocalRotation(t.localRotation);
    n->SetLocalScale(t.localScale);
    n->SetActive(true);
    return n;
  }
  return nullptr;
}

void Pool::Recycle(Node* node) {
  if (!node) {
    Debug::LogWarning("Pool.Recycle: no node");
    return;
  }
  auto it = _instances.find(node);
  if (it == _instances.end()) {
    Debug::LogWarning("Pool.Recycle: '" + node->name + "' did not come from the pool; destroying it");
    Node::Destroy(node);
    return;
  }
  if (it->second.kept) return;
  it->second.kept = true;
  Template& t = _templates[it->second.prefab];
  std::erase(t.spawned, node);
  t.kept.push_back(node);
  KillTweensBelow(node);
  node->SetActive(false);
  if (!node->isDestroyed() && _instances.count(node)) node->SetParent(Holder(), false);
}

void Pool::RecycleAll(const Prefab* prefab) {
  auto it = _templates.find(prefab);
  if (it == _templates.end()) return;
  std::vector<Node*> spawned = it->second.spawned;  // Recycle edits the list
  for (Node* n : spawned)
    if (_instances.count(n)) Recycle(n);
}

Node* Pool::Holder() {
  if (!_holder || _holder->isDestroyed()) {
    _holder = Node::Create("[Pool]");
  }
  return _holder;
}

bool Pool::IsSpawned(const Node* node) const {
  auto it = _instances.find(node);
  return it != _instances.end() && !it->second.kept;
}

int Pool::CountSpawned(const Prefab* prefab) const {
  auto it = _templates.find(prefab);
  return it == _templates.end() ? 0 : static_cast<int>(it->second.spawned.size());
}

int Pool::CountKept(const Prefab* prefab) const {
  auto it = _templates.find(prefab);
  return it == _templates.end() ? 0 : static_cast<int>(it->second.kept.size());
}

void Pool::OnNodeDestroyed(Node* node) {
  if (node == _holder) _holder = nullptr;
  auto it = _instances.find(node);
  if (it == _instances.end()) return;
  auto t = _templates.find(it->second.prefab);
  if (t != _templates.end()) {
    std::erase(t->second.spawned, node);
    std::erase(t->second.kept, node);
  }
  _instances.erase(it);
}

void Pool::Reset() {
  if (_holder && !_holder->isDestroyed()) Node::Destroy(_holder);
  _holder = nullptr;
  _templates.clear();
  _instances.clear();
}

}  // namespace engine
