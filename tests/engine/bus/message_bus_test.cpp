/*
 * Checks how the default MessageBus routes messages by type to its subscribers, and how long a
 * subscription lasts. Handlers append to a log, so one comparison shows both who was called and in
 * what order. Subscriptions end by being dropped, disconnected, cleared from a Disposables bag or
 * cut off by clearing the bus, both between publishes and from inside a running handler.
 */
#include "engine/bus/message_bus.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/bus/disposables.h"
#include "engine/scene/node.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

struct ToolChanged {
  int id;
};
struct HeartsChanged {};

class BusMessageBusTest : public EngineTest {
 protected:
  MessageBus& bus = MessageBus::Default();
  std::vector<std::string> got;
};

TEST_F(BusMessageBusTest, DeliversByTypeInSubscriptionOrderUntilTheSubscriptionGoes) {
  Subscription a =
      bus.Subscribe<ToolChanged>([&](const ToolChanged& m) { got.push_back("a" + std::to_string(m.id)); });
  auto b = std::make_unique<Subscription>(
      bus.Subscribe<ToolChanged>([&](const ToolChanged& m) { got.push_back("b" + std::to_string(m.id)); }));
  Subscription h = bus.Subscribe<HeartsChanged>([&](const HeartsChanged&) { got.push_back("hearts"); });
  bus.Publish(ToolChanged{3});
  bus.Publish(HeartsChanged{});
  b.reset();  // dropping disconnects
  // The move hands over the connection: moved keeps the handler live and a is left unconnected, so
  // message 4 is logged once, as a4.
  Subscription moved = std::move(a);
  bus.Publish(ToolChanged{4});
  EXPECT_EQ(got, (std::vector<std::string>{"a3", "b3", "hearts", "a4"}));
  EXPECT_FALSE(a.connected());
  EXPECT_TRUE(moved.connected());
  EXPECT_EQ(bus.SubscriberCount<ToolChanged>(), 1);
}

TEST_F(BusMessageBusTest, HandlersMaySubscribeAndUnsubscribeDuringDelivery) {
  // Declared ahead of the handlers because the first one captures them by reference and reaches
  // second and late before it returns.
  Subscription first, second, third, late;
  first = bus.Subscribe<ToolChanged>([&](const ToolChanged& m) {
    got.push_back("first" + std::to_string(m.id));
    second.Disconnect();  // later in the list: not called for this message
    first.Disconnect();   // itself, while running
    // A subscriber added during delivery does not join the message in progress: late gets no 1,
    // and the nested 2 is its first.
    late = bus.Subscribe<ToolChanged>(
        [&](const ToolChanged& n) { got.push_back("late" + std::to_string(n.id)); });
  });
  second = bus.Subscribe<ToolChanged>([&](const ToolChanged&) { got.push_back("second"); });
  third = bus.Subscribe<ToolChanged>([&](const ToolChanged& m) {
    got.push_back("third" + std::to_string(m.id));
    if (m.id == 1) bus.Publish(ToolChanged{2});  // nested publish sees the new subscriber
  });
  bus.Publish(ToolChanged{1});
  // Message 1 runs first, which removes second and itself and adds late; third then publishes 2,
  // which reaches third and late before the outer Publish returns.
  EXPECT_EQ(got, (std::vector<std::string>{"first1", "third1", "third2", "late2"}));
  got.clear();
  bus.Publish(ToolChanged{5});
  EXPECT_EQ(got, (std::vector<std::string>{"third5", "late5"}));
  EXPECT_EQ(bus.SubscriberCount<ToolChanged>(), 2);
}

struct Listener : Component {
  std::vector<int>* seen = nullptr;
  Disposables bag;
  void OnEnable() override {
    // Each enable subscribes anew, so OnDisable has to empty the bag: otherwise a second enable
    // would add a second handler and log each id twice.
    bag.Add(MessageBus::Default().Subscribe<ToolChanged>(
        [this](const ToolChanged& m) { seen->push_back(m.id); }));
  }
  void OnDisable() override { bag.Clear(); }
};

TEST_F(BusMessageBusTest, DisposablesClearedInOnDisableStopDeliveryWhileInactive) {
  std::vector<int> seen;
  Node* n = Node::Create("listener");
  // Keeps OnEnable from subscribing until seen is set, since the handler dereferences that pointer
  // without a check.
  n->SetActive(false);
  n->AddComponent<Listener>()->seen = &seen;
  n->SetActive(true);
  bus.Publish(ToolChanged{1});
  n->SetActive(false);
  bus.Publish(ToolChanged{2});
  n->SetActive(true);
  bus.Publish(ToolChanged{3});
  Node::Destroy(n);
  // Destruction is deferred, so a frame has to run before message 4 can be expected to find no
  // subscriber.
  Frames(1);
  bus.Publish(ToolChanged{4});
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
  EXPECT_EQ(bus.SubscriberCount<ToolChanged>(), 0);
}

TEST_F(BusMessageBusTest, ClearingTheBusLeavesSubscriptionsInert) {
  Disposables bag;
  bag.Add(bus.Subscribe<ToolChanged>([&](const ToolChanged&) {
    got.push_back("cleared inside");
    // Clearing during delivery also cuts the current message short: second is not called for
    // message 1, and message 2 finds nobody.
    bus.Clear();  // from inside a handler
  }));
  bag.Add(bus.Subscribe<ToolChanged>([&](const ToolChanged&) { got.push_back("second"); }));
  Subscription empty = bus.Subscribe<ToolChanged>(nullptr);
  bus.Publish(ToolChanged{1});
  bus.Publish(ToolChanged{2});
  EXPECT_EQ(got, (std::vector<std::string>{"cleared inside"}));
  EXPECT_FALSE(empty.connected());
  // Clearing the bus does not shrink the bag, which still holds its two inert subscriptions until
  // its own Clear.
  EXPECT_EQ(bag.size(), 2);
  bag.Clear();
  EXPECT_EQ(bag.size(), 0);
}

}  // namespace
