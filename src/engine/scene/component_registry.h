// The live components of the running game, in the order they were enabled.
// The frame runs Start, Update and LateUpdate over this list instead of
// walking the whole tree, so inactive subtrees cost nothing.
#pragma once
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
 public:
  /// The one registry of the process.
  static ComponentRegistry& Get();
  /// Called when a component becomes live (after its OnEnable).
  void Add(Component* c);
  /// Called when a component stops being live (before it is freed).
  void Remove(Component* c);
  /// Start for every live component that has not started yet (enabled before this call).
  void RunStarts();
  /// Update, in enable order, for started live components.
  void RunUpdates();
  void RunLateUpdates();
  /// Number of live components.
  int Count() const { return _count; }
  /// Forgets everything (tests).
  void Clear();

 private:
  void Compact();
  std::vector<Component*> _list;
  std::vector<Component*> _pendingStart;
  std::vector<Component*> _startBatch;  // the Starts being run now
  int _count = 0;
  int _iterating = 0;
};

}  // namespace engine
