// A connection of one handler to a message bus. Keep it as long as the
// handler should receive; dropping it (or Disconnect) disconnects. Movable,
// not copyable; safe to outlive the bus.
#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class BusChannelBase;

class Subscription {
 public:
  Subscription() = default;
  /// Made by MessageBus::Subscribe.
  Subscription(std::weak_ptr<BusChannelBase> channel, std::uint64_t id)
      : _channel(std::move(channel)), _id(id) {}
  Subscription(Subscription&& o) noexcept;
  Subscription& operator=(Subscription&& o) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Disconnect(); }

  /// Stops the handler from receiving; does nothing when already disconnected. Safe inside a handler.
  void Disconnect();
  /// True while connected to a bus that still exists.
  bool connected() const { return _id != 0 && !_channel.expired(); }

 private:
  std::weak_ptr<BusChannelBase> _channel;
  std::uint64_t _id = 0;
};

}  // namespace engine
