// Safe references to nodes and components. Every node and component takes
// a slot in a table when it is made and gives it back when it is freed; a
// reference is the slot's index and the generation it had, so once the
// target is freed (and even after the slot is reused) Get() is null. This
// is the one rule for any pointer that may outlive what it points at:
// hold a Ref, never a raw pointer kept past the frame. Routines and tweens
// are held the same way, by slot-and-generation handles into the runner
// that owns them (RoutineHandle, TweenHandle). Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Node;
class Component;

namespace detail {

/// The slot table behind Ref<T>: one for nodes, one for components.
template <class Base>
class RefSlots {
 public:
  struct Id {
    uint32_t slot = 0;  // 0: no target
    uint32_t generation = 0;
    /// Slot and generation in one number, for maps keyed by target: a reused slot gives a new key.
    uint64_t Key() const { return (uint64_t{slot} << 32) | generation; }
  };
  /// Takes a slot for `target`; called by its constructor.
  static Id Acquire(Base* target) {
    auto& s = Slots();
    auto& free = FreeList();
    uint32_t i;
    if (!free.empty()) {
      i = free.back();
      free.pop_back();
    } else {
      s.push_back({});
      i = static_cast<uint32_t>(s.size() - 1);
    }
    s[i].target = target;
    return {i, s[i].generation};
  }
  /// Gives the slot back; every reference to it reads null from now on. Called by the target's destructor.
  static void Release(Id id) {
    if (id.slot == 0) return;
    auto& e = Slots()[id.slot];
    e.target = nullptr;
    ++e.generation;
    FreeList().push_back(id.slot);
  }
  static Base* Get(Id id) { return Alive(id) ? Slots()[id.slot].target : nullptr; }
  /// True while the target the id was taken for exists.
  static bool Alive(Id id) {
    auto& s = Slots();
    return id.slot != 0 && id.slot < s.size() && s[id.slot].generation == id.generation;
  }
  /// Slots in use (tests and benchmarks).
  static size_t LiveCount() { return Slots().size() - 1 - FreeList().size(); }

 private:
  struct Entry {
    Base* target = nullptr;
    uint32_t generation = 1;
  };
  // never freed: targets torn down at process exit still give their slots back
  static std::vector<Entry>& Slots() {
    static auto& s = *new std::vector<Entry>(1);  // slot 0 is "none"
    return s;
  }
  static std::vector<uint32_t>& FreeList() {
    static auto& f = *new std::vector<uint32_t>();
    return f;
  }
};

using NodeSlots = RefSlots<Node>;
using ComponentSlots = RefSlots<Component>;

}  // namespace detail

/// The slot of a node or component (defined with the classes).
detail::NodeSlots::Id RefIdOf(const Node* node);
detail::ComponentSlots::Id RefIdOf(const Component* component);

/// A reference to a node (Ref<Node>) or a component (Ref<T> for any component type) that reads null once
/// the target has been freed. Copyable, cheap (a pointer and a slot id); works with a declared-only T;
/// converts to and from T* so it reads like a
/// pointer: `Ref<Image> icon = img; if (icon) icon->SetColor(c);`.
template <class T>
class Ref {
  static constexpr bool kIsNode = std::is_same_v<std::remove_const_t<T>, Node>;
  using Base = std::conditional_t<kIsNode, Node, Component>;
  using Slots = detail::RefSlots<Base>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  /// Refers to `target` (null gives an empty reference).
  Ref(T* target) : _target(target) {
    if (target) _id = RefIdOf(target);
  }
  /// A reference to a derived component type converts to one to its base.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _target(other.Get()), _id(other.id()) {}

  /// The target, or null once it has been freed (or when empty).
  T* Get() const { return Slots::Alive(_id) ? _target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  /// True while the target exists.
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() {
    _target = nullptr;
    _id = {};
  }
  typename Slots::Id id() const { return _id; }

 private:
  T* _target = nullptr;
  typename Slots::Id _id{};
};

using NodeRef = Ref<Node>;

}  // namespace engine
