// The subscribers of one message type on one bus. Handlers live behind
// stable pointers and are removed only when no delivery is running, so a
// handler may subscribe or unsubscribe anything (itself too) while it runs:
// one removed is not called again, one added waits for the next message.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class BusChannelBase {
 public:
  virtual ~BusChannelBase() = default;
  /// Disconnects handler `id`; called by Subscription.
  virtual void Remove(std::uint64_t id) = 0;
  /// Disconnects every handler (the bus is being cleared).
  virtual void Close() = 0;
};

template <class T>
class BusChannel final : public BusChannelBase {
 public:
  /// Adds a handler; returns its id.
  std::uint64_t Add(std::function<void(const T&)> fn) {
    _handlers.push_back(std::make_unique<Handler>(Handler{++_nextId, std::move(fn), true}));
    return _nextId;
  }

  void Remove(std::uint64_t id) override {
    for (size_t i = 0; i < _handlers.size(); ++i) {
      if (_handlers[i]->id != id) continue;
      if (_delivering) {
        _handlers[i]->live = false;  // the handler may be the one running
        _dirty = true;
      } else {
        _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }

  void Close() override {
    for (auto& h : _handlers) h->live = false;
    if (_delivering)
      _dirty = true;
    else
      _handlers.clear();
  }

  /// Calls every handler subscribed before this call, in subscription order.
  void Deliver(const T& message) {
    DeliveryScope scope(*this);
    const size_t n = _handlers.size();
    for (size_t i = 0; i < n; ++i) {
      Handler* h = _handlers[i].get();
      if (h->live) h->fn(message);
    }
  }

  /// Handlers still connected.
  int Count() const {
    int n = 0;
    for (auto& h : _handlers) n += h->live ? 1 : 0;
    return n;
  }

 private:
  struct Handler {
    std::uint64_t id;
    std::function<void(const T&)> fn;
    bool live;
  };
  struct DeliveryScope {
    explicit DeliveryScope(BusChannel& c) : channel(c) { ++channel._delivering; }
    ~DeliveryScope() {
      if (--channel._delivering == 0 && channel._dirty) channel.Sweep();
    }
    BusChannel& channel;
  };
  void Sweep() {
    _dirty = false;
    std::erase_if(_handlers, [](const std::unique_ptr<Handler>& h) { return !h->live; });
  }

  std::vector<std::unique_ptr<Handler>> _handlers;
  std::uint64_t _nextId = 0;
  int _delivering = 0;
  bool _dirty = false;
};

}  // namespace engine
