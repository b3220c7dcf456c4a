#include "engine/physics/trigger_pairs.h"

#include <string>
#include <vector>

#include "engine/platform/debug_log.h"
#include "physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

class Physics2DTriggerTest : public PhysicsTest {};

enum class Ending {
  MoveAway,
  DisableCollider,
  DeactivateNode,
  DestroyNode,
  DestroyCollider,
  DeactivateParent
};

struct EndCase {
  const char* name;
  int steps;
  Ending ending;
  bool endOnFinger;  // which side goes away (the finger carries the rigidbody)
};

// Overlap for N steps: 1 Enter, N-1 Stays, 1 Exit on each side, in that order, however it ends.
TEST_F(Physics2DTriggerTest, OverlapForNStepsGivesOneEnterNMinusOneStaysOneExit) {
  const EndCase cases[] = {
      {"move away, 1 step", 1, Ending::MoveAway, true},
      {"move away, 5 steps", 5, Ending::MoveAway, true},
      {"disable hair collider", 3, Ending::DisableCollider, false},
      {"disable finger collider", 2, Ending::DisableCollider, true},
      {"deactivate hair", 4, Ending::DeactivateNode, false},
      {"deactivate finger", 1, Ending::DeactivateNode, true},
      {"deactivate hair's parent", 3, Ending::DeactivateParent, false},
      {"destroy hair", 3, Ending::DestroyNode, false},
      {"destroy finger", 2, Ending::DestroyNode, true},
      {"destroy hair collider only", 2, Ending::DestroyCollider, false},
  };
  for (const EndCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    FrameLoop::Get().ResetAll();
    g_events.clear();
    Node* head = Node::Create("head");
    Node* hair = Box("hair", {0, 0, 0}, {1, 2}, false, head);
    Node* finger = Box("finger", {5, 0, 0}, {0.5f, 0.5f}, true);
    Steps(2);
    ASSERT_TRUE(g_events.empty());
    finger->SetPosition({0.2f, 0.3f, 0});
    Steps(tc.steps);
    Node* going = tc.endOnFinger ? finger : hair;
    switch (tc.ending) {
      case Ending::MoveAway:
        finger->SetPosition({5, 0, 0});
        break;
      case Ending::DisableCollider:
        Col(going)->SetEnabled(false);
        break;
      case Ending::DeactivateNode:
        going->SetActive(false);
        break;
      case Ending::DeactivateParent:
        head->SetActive(false);
        break;
      case Ending::DestroyNode:
        Node::Destroy(going);
        Node::FlushDestroyed();
        break;
      case Ending::DestroyCollider:
        Node::Destroy(Col(going));
        Node::FlushDestroyed();
        break;
    }
    Steps(3);  // a move ends at the next step; the rest at once; nothing more afterwards
    std::vector<std::string> expectHair{"hair:Enter:finger"}, expectFinger{"finger:Enter:hair"};
    for (int i = 1; i < tc.steps; ++i) {
      expectHair.push_back("hair:Stay:finger");
      expectFinger.push_back("finger:Stay:hair");
    }
    expectHair.push_back("hair:Exit:finger");
    expectFinger.push_back("finger:Exit:hair");
    std::vector<std::string> gotHair, gotFinger;
    for (const auto& e : g_events) (e.rfind("hair:", 0) == 0 ? gotHair : gotFinger).push_back(e);
    EXPECT_EQ(gotHair, expectHair);
    EXPECT_EQ(gotFinger, expectFinger);
    EXPECT_EQ(Physics2D::Get().triggerPairCount(), 0);
  }
}

struct PairCase {
  bool bodyA, bodyB, triggerA, triggerB;
  bool events;
};

// Only pairs with a rigidbody on one side meet; a pair of solid colliders raises nothing.
TEST_F(Physics2DTriggerTest, PairsMeetOnlyWithARigidbodyAndATrigger) {
  const PairCase cases[] = {
      {false, false, true, true, false},  {true, false, true, true, true},  {false, true, true, true, true},
      {true, true, true, true, true},     {true, false, false, true, true}, {true, false, true, false, true},
      {true, false, false, false, false},
  };
  for (const PairCase& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.bodyA << tc.bodyB << tc.triggerA << tc.triggerB);
    FrameLoop::Get().ResetAll();
    g_events.clear();
    Node* a = Box("a", {0, 0, 0}, {1, 1}, tc.bodyA);
    Node* b = Box("b", {0.5f, 0, 0}, {1, 1}, tc.bodyB);
    Col(a)->SetIsTrigger(tc.triggerA);
    Col(b)->SetIsTrigger(tc.triggerB);
    Steps(3);
    b->SetPosition({-0.3f, 0.2f, 0});  // moving a static one changes nothing either
    Steps(2);
    EXPECT_EQ(Count("a", "Enter", "b"), tc.events ? 1 : 0);
    EXPECT_EQ(Count("a", "Stay", "b"), tc.events ? 4 : 0);
    EXPECT_EQ(Count("b", "Enter", "a"), tc.events ? 1 : 0);
    EXPECT_EQ(g_events.size(), tc.events ? 10u : 0u);
  }
}

TEST_F(Physics2DTriggerTest, CollidersOfOneNodeNeverMeet) {
  Node* n = Box("n", {0, 0, 0}, {1, 1}, true);
  n->AddComponent<BoxCollider2D>(Vector2{2, 2});
  Steps(3);
  EXPECT_TRUE(g_events.empty());
}

// A finger swept across a hair piece: Enter on the first overlapping step, Exit on the first clear one.
TEST_F(Physics2DTriggerTest, ColliderMovedByItsNodeAcrossAnother) {
  Box("hair", {0, 0, 0}, {1, 1});
  Node* finger = Box("finger", {-3, 0, 0}, {0.8f, 0.8f}, true);
  int firstIn = -1, lastIn = -1, enterAt = -1, exitAt = -1;
  for (int i = 0; i <= 24; ++i) {
    const float x = -3 + 0.25f * static_cast<float>(i);
    finger->SetLocalPosition({x, 0.1f, 0});
    const size_t before = g_events.size();
    Steps(1);
    if (std::abs(x) < 0.9f) {
      if (firstIn < 0) firstIn = i;
      lastIn = i;
    }
    for (size_t k = before; k < g_events.size(); ++k) {
      if (g_events[k] == "hair:Enter:finger") enterAt = i;
      if (g_events[k] == "hair:Exit:finger") exitAt = i;
    }
  }
  EXPECT_EQ(enterAt, firstIn);
  EXPECT_EQ(exitAt, lastIn + 1);
  EXPECT_EQ(Count("hair", "Stay", "finger"), lastIn - firstIn);
  EXPECT_EQ(Count("finger", "Exit", "hair"), 1);
}

// Scale tweens rebuild the shape in place: no Exit and Enter again while the pieces still overlap.
TEST_F(Physics2DTriggerTest, GrowingAndShrinkingKeepsThePairUntilTheBoxVanishes) {
  Node* hair = Box("hair", {0, 0, 0}, {1, 1});
  Box("finger", {0, 0, 0}, {0.2f, 0.2f}, true);
  for (int i = 0; i < 10; ++i) {
    hair->SetLocalScale({1 + 0.3f * static_cast<float>(i), 1 + 0.1f * static_cast<float>(i), 1});
    Steps(1);
  }
  Col(hair)->SetSize({0.5f, 3});
  Steps(1);
  EXPECT_EQ(Count("hair", "Enter", "finger"), 1);
  EXPECT_EQ(Count("hair", "Stay", "finger"), 10);
  EXPECT_EQ(Count("hair", "Exit", "finger"), 0);
  hair->SetLocalScale({0, 0, 1});  // a box scaled to nothing overlaps nothing
  Steps(1);
  EXPECT_EQ(Count("hair", "Exit", "finger"), 1);
  hair->SetLocalScale({1, 1, 1});
  Steps(1);
  EXPECT_EQ(Count("hair", "Enter", "finger"), 2);
}

TEST_F(Physics2DTriggerTest, AddingOrRemovingTheRigidbodyStartsOrEndsPairsAtTheNextStep) {
  Box("hair", {0, 0, 0}, {1, 1});
  Node* finger = Box("finger", {0, 0, 0}, {0.5f, 0.5f});
  Steps(2);
  EXPECT_TRUE(g_events.empty());
  auto* rb = finger->AddComponent<Rigidbody2D>();
  EXPECT_EQ(Col(finger)->attachedRigidbody(), rb);
  Steps(1);
  EXPECT_EQ(Count("hair", "Enter", "finger"), 1);
  EXPECT_EQ(Count("finger", "Enter", "hair"), 1);
  rb->SetEnabled(false);
  EXPECT_EQ(Col(finger)->attachedRigidbody(), nullptr);
  Steps(1);
  EXPECT_EQ(Count("hair", "Exit", "finger"), 1);
  EXPECT_EQ(Count("finger", "Exit", "hair"), 1);
  EXPECT_EQ(g_events.size(), 4u);
}

// The finger destroys every hair it enters: the hair hears nothing more until its Exit when it is
// freed at the end of the frame, the finger hears each Exit with a live `other`, nothing dangles.
TEST_F(Physics2DTriggerTest, CallbackDestroyingTheOtherNodeMidDispatch) {
  Node* finger = Box("finger", {0, 0, 0}, {2, 2}, true);
  for (int i = 0; i < 3; ++i) Box("hair" + std::to_string(i), {0.3f * static_cast<float>(i), 0, 0}, {1, 1});
  finger->GetComponent<TriggerLog>()->onEnter = [](Collider2D* other) { Node::Destroy(other->node()); };
  Steps(4);  // several steps before the end of the frame, as a slow frame has
  Node::FlushDestroyed();
  Steps(1);
  EXPECT_EQ(FirstMisplacedEvent(), "");
  for (int i = 0; i < 3; ++i) {
    const std::string h = "hair" + std::to_string(i);
    SCOPED_TRACE(h);
    EXPECT_EQ(Count("finger", "Enter", h), 1);
    EXPECT_EQ(Count("finger", "Stay", h), 0);
    EXPECT_EQ(Count("finger", "Exit", h), 1);
    EXPECT_EQ(Count(h, "Stay", "finger"), 0);
    EXPECT_EQ(Node::Find(h), nullptr);
  }
  EXPECT_EQ(Physics2D::Get().colliderCount(), 1);
}

// Deactivating or disabling from inside callbacks ends pairs at once: nothing is heard about a pair
// after its Exit, not even by the components still waiting for the same callback.
TEST_F(Physics2DTriggerTest, CallbacksDeactivatingAndDisablingMidDispatchStayWellFormed) {
  Node* finger = Box("finger", {0, 0, 0}, {2, 2}, true);
  finger->AddComponent<TriggerLog>("finger2");
  std::vector<Node*> hairs;
  for (int i = 0; i < 4; ++i) hairs.push_back(Box("hair" + std::to_string(i), {0.2f * i, 0, 0}, {1, 1}));
  int stays = 0;
  finger->GetComponent<TriggerLog>()->onStay = [&](Collider2D* other) {
    if (++stays % 2) other->node()->SetActive(false);  // every other Stay sends a piece away
  };
  hairs[2]->GetComponent<TriggerLog>()->onEnter = [&](Collider2D*) { Col(hairs[2])->SetEnabled(false); };
  Steps(6);
  EXPECT_EQ(FirstMisplacedEvent(), "");
  for (int i : {0, 1, 3}) EXPECT_EQ(Count("finger2", "Exit", hairs[i]->name), 1);
  EXPECT_EQ(Physics2D::Get().triggerPairCount(), 0);
  for (Node* h : hairs) {
    h->SetActive(true);
    Col(h)->SetEnabled(true);
  }
  hairs[2]->GetComponent<TriggerLog>()->onEnter = nullptr;
  Steps(1);
  for (int i : {0, 1, 3}) EXPECT_EQ(Count("finger", "Enter", hairs[i]->name), 2);  // back: a fresh Enter
  EXPECT_EQ(Physics2D::Get().triggerPairCount(), 4);
  EXPECT_EQ(FirstMisplacedEvent(), "");
}

TEST_F(Physics2DTriggerTest, FrameLoopStepsAndSendsEveryCallbackToEveryComponent) {
  Box("hair", {0, 0, 0}, {1, 1});
  Node* finger = Box("finger", {0, 0, 0}, {1, 1}, true);
  auto* second = finger->AddComponent<TriggerLog>();
  second->SetEnabled(false);  // disabled components hear triggers too
  Frames(3);                  // 0.05 s: two fixed steps
  EXPECT_EQ(Count("finger", "Enter", "hair"), 2);
  EXPECT_EQ(Count("finger", "Stay", "hair"), 2);
  EXPECT_EQ(Count("hair", "Stay", "finger"), 1);
}

TEST_F(Physics2DTriggerTest, StepFromInsideACallbackIsRefused) {
  Box("hair", {0, 0, 0}, {1, 1});
  Node* finger = Box("finger", {0, 0, 0}, {1, 1}, true);
  finger->GetComponent<TriggerLog>()->onEnter = [](Collider2D*) { Physics2D::Get().Step(0.02f); };
  Debug::BeginCapture();
  Steps(1);
  EXPECT_EQ(Debug::CapturedTexts(),
            (std::vector<std::string>{"Physics2D: Step called from inside a trigger callback; ignored"}));
  Debug::EndCapture();
  EXPECT_EQ(g_events.size(), 2u);
}

}  // namespace
