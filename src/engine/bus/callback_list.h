// A list of callbacks raised together (a button's click, "services ready").
// Listeners run in the order they were added; one added or removed while the
// list is raised takes effect from the next raise.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
 public:
  /// A listener; it runs on the main thread.
  using Callback = std::function<void(Args...)>;

  /// Adds a listener; the returned id removes it again.
  int Add(Callback cb) {
    _listeners.push_back({++_nextId, std::move(cb)});
    return _nextId;
  }
  /// Removes the listener with this id (unknown ids are ignored).
  void Remove(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
  }
  bool HasListeners() const { return !_listeners.empty(); }
  int count() const { return static_cast<int>(_listeners.size()); }
  /// Forgets every listener.
  void Clear() { _listeners.clear(); }
  /// Calls every listener, over a copy so callbacks may change the list.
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
