// A bus of typed value messages. Receivers subscribe per message type and
// keep the Subscription; Publish delivers synchronously, in subscription
// order, to the handlers subscribed when it was called.
//   Subscription s = MessageBus::Default().Subscribe<ChangeDecorToolEvent>(
//       [this](const ChangeDecorToolEvent& e) { ChangeTool(e.DecorToolId); });
//   MessageBus::Default().Publish(ChangeDecorToolEvent{3});
#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/bus/bus_channel.h"
#include "engine/bus/subscription.h"

namespace engine {

class MessageBus {
 public:
  /// The game's one shared bus (never destroyed). Main thread only.
  static MessageBus& Default();

  /// Connects `handler` to messages of type T until the returned Subscription is dropped.
  template <class T>
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) {
    if (!handler) {
      WarnEmptyHandler();
      return {};
    }
    std::shared_ptr<BusChannel<T>> channel = ChannelOf<T>(true);
    const std::uint64_t id = channel->Add(std::move(handler));
    return Subscription(channel, id);
  }

  /// Delivers `message` now to every handler of T, in subscription order.
  template <class T>
  void Publish(const T& message) {
    // held for the delivery: a handler may clear the bus
    if (std::shared_ptr<BusChannel<T>> channel = ChannelOf<T>(false)) channel->Deliver(message);
  }

  /// Handlers connected to messages of type T.
  template <class T>
  int SubscriberCount() const {
    auto it = _channels.find(std::type_index(typeid(T)));
    return it == _channels.end() ? 0 : static_cast<const BusChannel<T>&>(*it->second).Count();
  }

  /// Disconnects everything (tests, world reset); existing Subscriptions become inert.
  void Clear() {
    for (auto& [type, channel] : _channels) channel->Close();  // a delivery under way stops too
    _channels.clear();
  }

 private:
  template <class T>
  std::shared_ptr<BusChannel<T>> ChannelOf(bool create) {
    const std::type_index key(typeid(T));
    auto it = _channels.find(key);
    if (it != _channels.end()) return std::static_pointer_cast<BusChannel<T>>(it->second);
    if (!create) return nullptr;
    auto channel = std::make_shared<BusChannel<T>>();
    _channels.emplace(key, channel);
    return channel;
  }
  static void WarnEmptyHandler();

  std::unordered_map<std::type_index, std::shared_ptr<BusChannelBase>> _channels;
};

}  // namespace engine
