// Base of everything attached to a Node. The lifecycle follows the engines
// the game was designed against: Awake once when the node is first active,
// OnEnable/OnDisable with activation in hierarchy, Start once before the
// first Update, OnDestroy when the node or component is destroyed.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/ref.h"
#include "engine/time/routine_waits.h"  // components start routines; give them the waits too

namespace engine {

class Node;
class Collider2D;
class Component;

// Engine types the frame asks nodes for all the time carry a bit each: a node keeps the bits of its
// components, so a lookup of one it lacks is a single test and a hit needs no runtime type walk.
namespace component_kind {
inline constexpr uint32_t kRectTransform = 1u << 0;
inline constexpr uint32_t kCanvas = 1u << 1;
inline constexpr uint32_t kCanvasGroup = 1u << 2;
inline constexpr uint32_t kRectMask2D = 1u << 3;
inline constexpr uint32_t kGraphic = 1u << 4;
inline constexpr uint32_t kCanvasScaler = 1u << 5;
inline constexpr uint32_t kCollider2D = 1u << 6;
inline constexpr uint32_t kRigidbody2D = 1u << 7;
}  // namespace component_kind

/// The kind bit of T itself (not of a base it derives from); 0 for types without one. Set next to the
/// class, in its own header, for every type whose kindBits() adds a bit.
template <class T>
inline constexpr uint32_t kComponentKindOf = 0;

void ComponentActivate(Component* c);
void ComponentDeactivateEx(Component* c, bool nodeGoingAway);

class Component {
 public:
  virtual ~Component();
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The node that owns this component; valid for the component's whole life.
  Node* node() const { return _node; }
  /// Same as node(); reads like the game code it serves.
  Node* gameObject() const { return _node; }
  /// Enabled flag of this component alone.
  bool enabled() const { return _enabled; }
  /// Enables or disables; runs OnEnable/OnDisable when the node is active in hierarchy.
  void SetEnabled(bool value);
  /// Enabled and its node active in hierarchy (OnEnable has run and OnDisable has not).
  bool isActiveAndEnabled() const { return _live; }
  /// True once Destroy has been asked for this component or its node.
  bool isDestroyed() const { return _destroyed; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Starts a routine owned by this component and runs it at once up to its first wait; it stops when the
  /// node is deactivated or destroyed (not when the component is only disabled). Empty handle when inactive.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops a routine this component started; does nothing for routines of others or ended ones.
  void StopRoutine(RoutineHandle handle);
  /// Stops every routine this component started.
  void StopAllRoutines();

  /// Trigger callbacks from the fixed physics step; `other` is the other side's collider.
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

  /// Kind bits of this component's type and its bases, as read when it was attached to its node.
  uint32_t kinds() const { return _kinds; }

 protected:
  /// A kind-carrying type returns its base's bits with its own added.
  virtual uint32_t kindBits() const { return 0; }

 private:
  friend class Node;
  friend class ComponentRegistry;
  friend void ComponentActivate(Component* c);
  friend void ComponentDeactivateEx(Component* c, bool nodeGoingAway);
  Node* _node = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _live = false;  // OnEnable ran, OnDisable not yet
  bool _destroyed = false;
  int _registrySlot = -1;
  uint32_t _kinds = 0;
  friend detail::ComponentSlots::Id RefIdOf(const Component* component);
  detail::ComponentSlots::Id _ref;
};

inline detail::ComponentSlots::Id RefIdOf(const Component* component) {
  return component->_ref;
}

/// dynamic_cast<T*>, answered from the kind bits for the types that carry one.
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (kComponentKindOf<T> != 0)
    return c && (c->kinds() & kComponentKindOf<T>) ? static_cast<T*>(c) : nullptr;
  else
    return dynamic_cast<T*>(c);
}

}  // namespace engine
