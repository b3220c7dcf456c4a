// A list of callbacks a control raises (a button's onClick, a toggle's
// onValueChanged), named the way interface code expects.
#pragma once
#include "engine/bus/callback_list.h"

namespace engine {

template <class... Args>
class UiEvent : public CallbackList<Args...> {
 public:
  using Callback = typename CallbackList<Args...>::Callback;
  /// Adds a listener; the returned id removes it again.
  int AddListener(Callback cb) { return this->Add(std::move(cb)); }
  /// Removes the listener with this id (unknown ids are ignored).
  void RemoveListener(int id) { this->Remove(id); }
  /// Forgets every listener.
  void RemoveAllListeners() { this->Clear(); }
  int listenerCount() const { return this->count(); }
};

}  // namespace engine
