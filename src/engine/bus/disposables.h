// A bag of subscriptions dropped together, typically in OnDisable:
//   void OnEnable() override { _bag.Add(MessageBus::Default().Subscribe<X>(...)); }
//   void OnDisable() override { _bag.Clear(); }
#pragma once
#include <vector>

#include "engine/bus/subscription.h"

namespace engine {

class Disposables {
 public:
  Disposables() = default;
  Disposables(Disposables&&) = default;
  Disposables& operator=(Disposables&& o) noexcept;
  Disposables(const Disposables&) = delete;
  Disposables& operator=(const Disposables&) = delete;
  ~Disposables() { Clear(); }

  /// Keeps `subscription` until Clear or destruction.
  void Add(Subscription subscription);
  /// Disconnects and drops everything kept. Safe inside a handler.
  void Clear();
  /// Subscriptions kept.
  int size() const { return static_cast<int>(_items.size()); }

 private:
  std::vector<Subscription> _items;
};

}  // namespace engine
