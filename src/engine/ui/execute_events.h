// Sends one event to the handler components of a node, or of the nearest
// ancestor that has one (bubbling).
#pragma once
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class H>
  using Method = void (H::*)(PointerEventData&);

  /// True when `n` has an active, enabled component implementing H.
  template <class H>
  static bool CanHandle(const Node* n) {
    if (!n || !n->activeInHierarchy()) return false;
    for (auto& c : n->components())
      if (dynamic_cast<H*>(c.get()) && Live(c.get())) return true;
    return false;
  }
  /// `n` or its nearest ancestor that handles H; null when none does.
  template <class H>
  static Node* GetEventHandler(Node* n) {
    for (; n; n = n->parent())
      if (CanHandle<H>(n)) return n;
    return nullptr;
  }
  /// Calls `fn` on every handler component of `target`; true when there was one.
  template <class H>
  static bool Execute(Node* target, PointerEventData& data, Method<H> fn) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Component*> handlers;
    for (auto& c : target->components())
      if (dynamic_cast<H*>(c.get()) && Live(c.get())) handlers.push_back(c.get());
    for (Component* c : handlers)
      if (Live(c)) (dynamic_cast<H*>(c)->*fn)(data);
    return !handlers.empty();
  }
  /// Executes on the nearest handler at or above `n`; returns the node that handled it, or null.
  template <class H>
  static Node* ExecuteHierarchy(Node* n, PointerEventData& data, Method<H> fn) {
    Node* h = GetEventHandler<H>(n);
    if (h) Execute<H>(h, data, fn);
    return h;
  }

 private:
  static bool Live(const Component* c) { return c->isActiveAndEnabled() && !c->isDestroyed(); }
};

}  // namespace engine
