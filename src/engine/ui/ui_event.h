// A list of callbacks a control raises (a button's onClick, a toggle's
// onValueChanged). Listeners are called in the order they were added.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  /// A listener; it runs on the main thread.
  using Callback = std::function<void(Args...)>;

  /// Adds a listener; the returned id removes it again.
  int AddListener(Callback cb) {
    _listeners.push_back({++_nextId, std::move(cb)});
    return _nextId;
  }
  /// Removes the listener with this id (unknown ids are ignored).
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
  }
  /// Forgets every listener.
  void RemoveAllListeners() { _listeners.clear(); }
  /// Number of listeners.
  int listenerCount() const { return static_cast<int>(_listeners.size()); }
  /// Calls every listener; listeners added or removed by a callback take effect from the next call.
  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = _listeners;
    for (const Entry& e : snapshot)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Callback fn;
  };
  std::vector<Entry> _listeners;
  int _nextId = 0;
};

}  // namespace engine
