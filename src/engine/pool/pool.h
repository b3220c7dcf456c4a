// The pooled spawner: instances of templates are taken from it and given
// back instead of being built and destroyed each time. A recycled instance
// is deactivated (OnDisable runs, its routines and tweens stop) and moved
// under a hidden holder; spawned again it is moved under the new parent,
// gets the local position, rotation and scale the template had when first
// built, and is activated (OnEnable runs again). Instances are kept per
// template and reused oldest-recycled first. The holder lives in the active
// scene: unloading the scene destroys the kept instances with it.
#pragma once
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;
struct Prefab;

class Pool {
 public:
  /// The one pool of the process (never destroyed, so late scene teardown may still call it).
  static Pool& Get();
  /// An active instance of `prefab` under `parent` (null: a root of the active scene); null (logged) when the
  /// template cannot build.
  Node* Spawn(const Prefab* prefab, Node* parent);
  /// Same, for a template held through Resources or the registry.
  Node* Spawn(const std::shared_ptr<Prefab>& prefab, Node* parent) { return Spawn(prefab.get(), parent); }
  /// Gives an instance back for reuse; a node that did not come from the pool is destroyed (logged).
  void Recycle(Node* node);
  /// Gives back every spawned instance of `prefab`.
  void RecycleAll(const Prefab* prefab);
  /// Same, for a template held through Resources or the registry.
  void RecycleAll(const std::shared_ptr<Prefab>& prefab) { RecycleAll(prefab.get()); }
  /// True for an instance the pool made that is out in the game now.
  bool IsSpawned(const Node* node) const;
  /// Instances of `prefab` out in the game.
  int CountSpawned(const Prefab* prefab) const;
  /// Instances of `prefab` kept for reuse.
  int CountKept(const Prefab* prefab) const;
  /// Forgets every instance (tests, world reset; the nodes themselves go with their scenes).
  void Reset();

 private:
  struct Template {
    std::vector<NodeRef> spawned;  // spawn order
    std::deque<NodeRef> kept;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    bool recorded = false;
  };
  struct Instance {
    const Prefab* prefab;
    bool kept;
  };
  Pool() = default;
  Node* Build(const Prefab* prefab, Template& t, Node* parent);
  Node* Reuse(Template& t, Node* parent);
  Node* Holder();
  /// Drops the template's instances that have been freed since.
  void Prune(Template& t);
  Instance* Find(const Node* node);
  const Instance* Find(const Node* node) const;

  std::unordered_map<const Prefab*, Template> _templates;
  std::unordered_map<uint64_t, Instance> _instances;  // by the node's reference key
  NodeRef _holder;
};

}  // namespace engine
