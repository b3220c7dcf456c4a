/*
 * Moves and ends connections, with an id of 0 marking an object that has nothing to disconnect.
 */
#include "engine/bus/subscription.h"

#include <utility>

#include "engine/bus/bus_channel.h"

namespace engine {

Subscription::Subscription(Subscription&& o) noexcept
    : _channel(std::move(o._channel)), _id(std::exchange(o._id, 0)) {}

Subscription& Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    Disconnect();
    _channel = std::move(o._channel);
    _id = std::exchange(o._id, 0);
  }
  return *this;
}

void Subscription::Disconnect() {
  if (_id == 0) return;
  // The id is zeroed before Remove runs, so a nested Disconnect on this object returns at once.
  const std::uint64_t id = std::exchange(_id, 0);
  if (auto channel = _channel.lock()) channel->Remove(id);
  _channel.reset();
}

}  // namespace engine
