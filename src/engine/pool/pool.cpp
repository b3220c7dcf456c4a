/*
 * Hands out nodes per template and takes them back, keeping two views of the same instances: each
 * template's spawned and kept lists, and a map from a node's reference key to its template and
 * state. Both views have to change together. Spawn first clears freed nodes, then tries the kept
 * ones and builds only when none is usable. The lists hold references rather than plain pointers,
 * because a node can be freed while the pool still lists it.
 */
#include "engine/pool/pool.h"

#include <algorithm>
#include <string>

#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/time/internal/tween_manager.h"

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

Node* Pool::Spawn(const Prefab* prefab, Node* parent) {
  if (!prefab) {
    Debug::LogError("Pool.Spawn: no template");
    return nullptr;
  }
  if (parent && parent->isDestroyed()) {
    Debug::LogWarning("Pool.Spawn: the parent of '" + prefab->path + "' is being destroyed");
  }
  Template& t = _templates[prefab];
  Prune(t);
  if (Node* reused = Reuse(t, parent)) return reused;
  return Build(prefab, t, parent);
}

Node* Pool::Build(const Prefab* prefab, Template& t, Node* parent) {
  Node* n = prefab->Instantiate(parent);
  if (!n) return nullptr;
  if (!t.recorded) {
    // Taken once from the first build, before SetActive below, so later reuses start from the same
    // pose.
    t.recorded = true;
    t.localPosition = n->localPosition();
    t.localRotation = n->localRotation();
    t.localScale = n->localScale();
  }
  _instances[RefIdOf(n).Key()] = {prefab, false};
  t.spawned.push_back(n);
  n->SetActive(true);
  return n;
}

Node* Pool::Reuse(Template& t, Node* parent) {
  while (!t.kept.empty()) {
    NodeRef ref = t.kept.front();
    t.kept.pop_front();
    Node* n = ref.Get();
    if (!n || n->isDestroyed()) {  // on its way out: it leaves the pool
      _instances.erase(ref.id().Key());
      continue;
    }
    _instances[ref.id().Key()].kept = false;
    t.spawned.push_back(n);
    // The parent is set first, then the pose, and activation comes last, so OnEnable sees the node
    // in its place.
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
  Instance* inst = Find(node);
  if (!inst) {
    Debug::LogWarning("Pool.Recycle: '" + node->name + "' did not come from the pool; destroying it");
    Node::Destroy(node);
    return;
  }
  if (inst->kept) return;
  // Set before OnDisable can run, so recycling the same node again from there ends at the check
  // above.
  inst->kept = true;
  Template& t = _templates[inst->prefab];
  std::erase_if(t.spawned, [node](const NodeRef& r) { return r.Get() == node; });
  t.kept.push_back(node);
  KillTweensBelow(node);
  // The reference notices when the node is freed, which the raw pointer cannot; it is tested
  // before the node is touched again.
  const NodeRef self = node;
  node->SetActive(false);  // OnDisable may destroy it
  if (self && !node->isDestroyed()) node->SetParent(Holder(), false);
}

void Pool::RecycleAll(const Prefab* prefab) {
  auto it = _templates.find(prefab);
  if (it == _templates.end()) return;
  Prune(it->second);
  std::vector<NodeRef> spawned = it->second.spawned;  // Recycle edits the list
  // OnDisable code run by an earlier Recycle may free later nodes, so each reference is resolved
  // again. Find skips nodes no longer registered, which Recycle would destroy.
  for (const NodeRef& ref : spawned)
    if (Node* n = ref.Get(); n && Find(n)) Recycle(n);
}

Node* Pool::Holder() {
  if (!_holder || _holder->isDestroyed()) {
    _holder = Node::Create("[Pool]");
  }
  return _holder;
}

Pool::Instance* Pool::Find(const Node* node) {
  return const_cast<Instance*>(static_cast<const Pool*>(this)->Find(node));
}

const Pool::Instance* Pool::Find(const Node* node) const {
  if (!node) return nullptr;
  auto it = _instances.find(RefIdOf(node).Key());
  return it == _instances.end() ? nullptr : &it->second;
}

void Pool::Prune(Template& t) {
  auto gone = [this](const NodeRef& r) {
    // Freed nodes leave the key map in the same pass as the lists, or their records would pile up.
    if (r.IsAlive()) return false;
    _instances.erase(r.id().Key());
    return true;
  };
  std::erase_if(t.spawned, gone);
  std::erase_if(t.kept, gone);
}

bool Pool::IsSpawned(const Node* node) const {
  const Instance* inst = Find(node);
  return inst && !inst->kept;
}

namespace {
template <class List>
int CountAlive(const List& list) {
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const NodeRef& r) { return r.IsAlive(); }));
}
}  // namespace

int Pool::CountSpawned(const Prefab* prefab) const {
  auto it = _templates.find(prefab);
  return it == _templates.end() ? 0 : CountAlive(it->second.spawned);
}

int Pool::CountKept(const Prefab* prefab) const {
  auto it = _templates.find(prefab);
  return it == _templates.end() ? 0 : CountAlive(it->second.kept);
}

void Pool::Reset() {
  // Spawned nodes are not under the holder and stay in the game, but the pool no longer knows
  // them: a later Recycle destroys them.
  if (_holder && !_holder->isDestroyed()) Node::Destroy(_holder);
  _holder.Reset();
  _templates.clear();
  _instances.clear();
}

}  // namespace engine
