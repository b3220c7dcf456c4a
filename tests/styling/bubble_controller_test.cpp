#include "styling/bubble_controller.h"

#include "core/define.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/pool/pool.h"
#include "engine/time/tweens.h"
#include "styling/face_controller.h"
#include "styling/foam.h"
#include "styling/head_controller.h"
#include "styling_fixture.h"

using namespace engine;

namespace {

class BubbleControllerTest : public StylingTest {
 protected:
  void SetUp() override {
    StylingTest::SetUp();
    customer = Seat(0);
    face = customer->head->face;
  }
  /// A bubble made by the shampoo at `at` (the gate forced open).
  Node* Foam(Vector3 at) {
    MoveFinger(at);
    face->SetIsActive(true);
    EXPECT_TRUE(MakeFoam(*visit));
    return customer->bubbleHolder->GetChild(customer->bubbleHolder->childCount() - 1);
  }
  void Hold() { Input::QueuePointerDown(0, {540, 960}); }
  void Release() { Input::QueuePointerUp(0, {540, 960}); }
  int Bubbles() const { return customer->bubbleHolder->childCount(); }

  CharController* customer = nullptr;
  FaceController* face = nullptr;
};

TEST_F(BubbleControllerTest, FoamLandsUnderTheFingerAndTheGateSpacesIt) {
  Node* b = Foam({1.5f, 4, 0});
  EXPECT_NEAR(b->position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(b->position().y, 4.0f, 1e-4f);
  EXPECT_FLOAT_EQ(b->localScale().x, 0.2f);  // pops in
  EXPECT_FALSE(face->IsActive());
  EXPECT_FALSE(MakeFoam(*visit));  // gate closed
  Frames(4);                       // 0.067 s later it is open again
  EXPECT_TRUE(face->IsActive());
  Frames(16);  // the pop-in takes 0.3 s
  EXPECT_NEAR(b->localScale().x, 1.2f, 1e-3f);
}

TEST_F(BubbleControllerTest, TheFiftySecondBubbleRecyclesTheOldest) {
  // written out rather than read from the game's constant, so a changed cap shows here
  constexpr int kCap = 51;
  Node* first = Foam({0, 4, 0});
  Node* second = Foam({0, 4, 0});
  for (int i = 3; i <= kCap; ++i) Foam({0, 4, 0});
  EXPECT_EQ(Bubbles(), kCap);
  EXPECT_EQ(customer->bubbleHolder->GetChild(0), first);
  Foam({0, 4, 0});  // the 52nd
  EXPECT_EQ(Bubbles(), kCap);
  EXPECT_NE(customer->bubbleHolder->GetChild(0), first);
  EXPECT_EQ(customer->bubbleHolder->GetChild(0), second);
}

TEST_F(BubbleControllerTest, TheShowerPopsAColumnBelowTheFingerOnly) {
  struct Case {
    const char* name;
    Vector3 bubble;
    bool pops;
  } cases[] = {
      {"just inside the column", {0.099f, 3, 0}, true},
      {"on the column's edge", {0.1f, 3, 0}, false},
      {"other side", {-0.05f, 1, 0}, true},
      {"above the finger", {0, 5, 0}, false},
  };
  std::vector<std::pair<BubbleController*, bool>> made;
  for (const Case& c : cases) made.push_back({Foam(c.bubble)->GetComponent<BubbleController>(), c.pops});
  visit->_typeChoice = ITEM_TYPE::water;
  MoveFinger({0, 4, 0});
  Hold();
  Frames(2);
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(made[i].first->_isHide, made[i].second);
  }
}

TEST_F(BubbleControllerTest, WipingToolsClearTheFoamAndShampooNever) {
  std::vector<BubbleController*> first;
  for (int i = 0; i < 5; ++i)
    first.push_back(Foam({static_cast<float>(i) - 2, 4, 0})->GetComponent<BubbleController>());
  visit->_typeChoice = ITEM_TYPE::shampoo;
  MoveFinger({0, 4, 0});
  Hold();
  Frames(30);  // the shampoo makes more foam and pops none
  EXPECT_GT(Bubbles(), 5);
  for (BubbleController* b : first) {
    EXPECT_FALSE(b->_isHide);
    EXPECT_EQ(b->node()->parent(), customer->bubbleHolder);
  }
  visit->_typeChoice = ITEM_TYPE::towel;
  Frames(1);
  for (int i = 0; i < Bubbles(); ++i)
    EXPECT_TRUE(customer->bubbleHolder->GetChild(i)->GetComponent<BubbleController>()->_isHide);
  Frames(20);  // shrunk over 0.3 s, then back to the pool
  EXPECT_EQ(Bubbles(), 0);
}

TEST_F(BubbleControllerTest, TheDryerBlowsFoamAwayAndItIsGoneTwoSecondsLater) {
  Node* b = Foam({1, 4, 0});
  visit->_typeChoice = ITEM_TYPE::dryer;
  MoveFinger({0, 4, 0});
  Hold();
  Frames(3);
  EXPECT_GT(b->position().x, 10.0f);  // four units a frame away from the finger
  Release();
  Frames(110);
  EXPECT_EQ(Bubbles(), 1);
  Frames(15);
  EXPECT_EQ(Bubbles(), 0);
}

TEST_F(BubbleControllerTest, ARecycledBubbleStartsItsNextLifeClean) {
  Node* b = Foam({0, 4, 0});
  auto* bubble = b->GetComponent<BubbleController>();
  bubble->TinyBubble();  // shrinking, to be recycled in 0.3 s
  Frames(2);
  Pool::Get().Recycle(b);  // taken early (the cap did it)
  EXPECT_FALSE(Tweens::IsTweening(b));
  // the pool hands the same object back for the next bubble
  Node* again = Foam({0, 4, 0});
  ASSERT_EQ(again, b);
  EXPECT_FALSE(bubble->_isHide);
  Frames(30);
  EXPECT_EQ(again->parent(), customer->bubbleHolder);  // the old shrink did not take it away
  EXPECT_NEAR(again->localScale().x, 1.2f, 1e-3f);
}

}  // namespace
