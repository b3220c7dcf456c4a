#include "engine/bus/disposables.h"

#include <utility>

namespace engine {

Disposables& Disposables::operator=(Disposables&& o) noexcept {
  if (this != &o) {
    Clear();
    _items = std::move(o._items);
  }
  return *this;
}

void Disposables::Add(Subscription subscription) {
  _items.push_back(std::move(subscription));
}

void Disposables::Clear() {
  // disconnecting may run code that adds to this bag: take the list out first
  std::vector<Subscription> items = std::move(_items);
  _items.clear();
  items.clear();
}

}  // namespace engine
