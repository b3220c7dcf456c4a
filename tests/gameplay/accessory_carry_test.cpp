// Worn accessories in the booted game: put on from a bag with their kind's
// tag, layer and collider; taken off by pressing them with no tool in hand,
// carried over the interface, and dropped inside their zone (a new copy
// worn) or outside it (taken off). Clothes and the used flags they set.
#include <gtest/gtest.h>

#include "app/game_boot_fixture.h"
#include "engine/input/input_feed.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/gameplay_ui_controller.h"
#include "home/home_ui_controller.h"
#include "picker/page_swiper.h"
#include "styling/acc_in_game_controller.h"
#include "styling/char_controller.h"
#include "styling/game_controller.h"

using namespace engine;
using A = ACCESSORIES_TYPE;

namespace {

class AccessoryCarryTest : public GameBootTest {
 protected:
  void StartVisit(int id) {
    served["option_ui_select_item"] = "1";
    SkipLessons();
    ASSERT_TRUE(BootToHome());
    home()->StartVisit(id, true);
    Run(2);
    gc = gm()->gameController;
    picker = PageSwiper::Instance;
    ASSERT_TRUE(gc && picker && gc->character);
  }
  AccInGameController* Worn(A kind) const {
    Node* slot = gc->character->GetSlotAccessory(kind);
    return slot && slot->childCount() > 0 ? slot->GetChild(0)->GetComponent<AccInGameController>() : nullptr;
  }
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Presses on the worn piece, carries it to world point `to` and lets go there.
  void CarryTo(A kind, Vector3 to, bool checkCarried = true) {
    AccInGameController* acc = Worn(kind);
    ASSERT_NE(acc, nullptr);
    // pressed on the middle of the drawing (a hat rests on its brim: its pivot is at the bottom)
    const Rect b = acc->spriteRenderer->worldBounds();
    InputFeed::Press(ScreenOf({b.x + b.width / 2, b.y + b.height * 0.75f, 0}));
    Frames(2);
    if (checkCarried) {
      EXPECT_TRUE(gc->isHit);
      EXPECT_EQ(gc->_typeChoice, ITEM_TYPE::pickup_item);
      EXPECT_EQ(acc->node()->parent(), gc->_mouseObject);
      EXPECT_EQ(acc->spriteRenderer->sortingLayerName, "UI");
      EXPECT_EQ(acc->spriteRenderer->sortingOrder, 1000);
      EXPECT_FALSE(acc->boxCol->enabled());
      EXPECT_EQ(gc->accIdChoice, acc->accID);
    }
    InputFeed::Move(ScreenOf(to));
    Frames(3);
    InputFeed::Release();
    Frames(2);
  }
  GameController* gc = nullptr;
  PageSwiper* picker = nullptr;
};

struct KindCase {
  A kind;
  int id;
  const char* tag;
  const char* layer;
  int used;
  // world points just inside and just outside the zone's bounds (the bounds themselves are in the rules
  // test: a finger's screen pixel does not land on them exactly)
  Vector3 inside, outside;
};
const KindCase kKinds[] = {
    {A::glasses, 2, "AccessoriesGlasses", "Glasses", 11, {1.97f, 3.6f, 0}, {2.05f, 3.6f, 0}},
    {A::necklace, 4, "AccessoriesNecklace", "NeckLace", 10, {-2.47f, -2.37f, 0}, {0, -2.45f, 0}},
    {A::hat, 3, "AccessoriesHat", "Hat", 12, {0, 6.97f, 0}, {0, 7.05f, 0}},
    {A::earring, 5, "AccessoriesEarring", "Earring", 16, {-1.97f, 1.23f, 0}, {0, 1.15f, 0}},
};

TEST_F(AccessoryCarryTest, EachKindIsTakenOffByDraggingAndDroppedInsideOrOutsideItsZone) {
  StartVisit(1);
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.tag);
    picker->InitItemChoice(c.id, static_cast<int>(c.kind));
    AccInGameController* acc = Worn(c.kind);
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->node()->tag, c.tag);
    EXPECT_EQ(acc->spriteRenderer->sortingLayerName, c.layer);
    EXPECT_EQ(acc->spriteRenderer->sortingOrder, 100);
    EXPECT_TRUE(acc->boxCol->enabled());
    EXPECT_TRUE(gc->itemUsed[static_cast<size_t>(c.used)]);

    // inside: a new copy is worn, the used flag stays
    CarryTo(c.kind, c.inside);
    EXPECT_EQ(gc->_typeChoice, ITEM_TYPE::NULL_);
    EXPECT_FALSE(gc->isHit);
    AccInGameController* again = Worn(c.kind);
    ASSERT_NE(again, nullptr) << "dropped inside its zone";
    EXPECT_EQ(again->accID, c.id);
    EXPECT_TRUE(again->boxCol->enabled());
    EXPECT_EQ(again->spriteRenderer->sortingLayerName, c.layer);
    EXPECT_TRUE(gc->itemUsed[static_cast<size_t>(c.used)]);
    EXPECT_EQ(gc->_mouseObject->childCount(), 0);

    // just outside: off, the flag cleared, the worn record forgotten
    CarryTo(c.kind, c.outside);
    EXPECT_EQ(Worn(c.kind), nullptr) << "dropped outside its zone";
    EXPECT_FALSE(gc->itemUsed[static_cast<size_t>(c.used)]);
    EXPECT_EQ(gc->dicItemUsed.count(c.kind), 0u);
    EXPECT_EQ(gc->_mouseObject->childCount(), 0);
  }
}

TEST_F(AccessoryCarryTest, AWornHatIsOnlyPickedUpWithNoToolAndAPickerAtRest) {
  StartVisit(0);
  picker->InitItemChoice(3, static_cast<int>(A::hat));
  AccInGameController* hat = Worn(A::hat);
  ASSERT_NE(hat, nullptr);
  const Rect b = hat->spriteRenderer->worldBounds();
  const Vector2 at = ScreenOf({b.x + b.width / 2, b.y + b.height * 0.9f, 0});  // the top of its crown

  gc->_typeChoice = ITEM_TYPE::scissors;
  InputFeed::Press(at);
  Frames(2);
  InputFeed::Release();
  Frames(2);
  EXPECT_FALSE(gc->isHit);
  EXPECT_EQ(Worn(A::hat), hat) << "the scissors leave the hat on";

  gc->_typeChoice = ITEM_TYPE::NULL_;
  picker->OnClickNext();  // the picker slides
  InputFeed::Press(at);
  Frames(2);
  EXPECT_FALSE(gc->isHit);
  InputFeed::Release();
  Run(1.2f);

  InputFeed::Press(at);
  Frames(2);
  EXPECT_TRUE(gc->isHit);
  EXPECT_FALSE(gc->haveHat);
  EXPECT_EQ(gc->hatChoiceId, -1);
  EXPECT_EQ(gc->dicItemUsed[A::hat], 3) << "kept until the drop decides";
  // carried, the picker does not turn
  picker->OnClickPrevious();
  Frames(2);
  EXPECT_EQ(picker->_currentPage, 2);
  InputFeed::Release();
  Frames(2);
}

TEST_F(AccessoryCarryTest, EarringsAreSlicedToTheCustomersEars) {
  struct Case {
    int customer;
    bool sliced;
    float width, y;
  };
  const Case cases[] = {
      {4, true, 4.6f, 0.3f}, {13, true, 4.18f, 0}, {17, true, 4.2f, 0.1f}, {0, false, 0, 0}};
  StartVisit(0);
  for (const Case& c : cases) {
    gc->charIDChoice = c.customer;
    picker->InitItemChoice(5, static_cast<int>(A::earring));
    AccInGameController* e = Worn(A::earring);
    ASSERT_NE(e, nullptr);
    SpriteRenderer* sr = e->spriteRenderer;
    EXPECT_EQ(sr->drawMode == SpriteDrawMode::Sliced, c.sliced) << c.customer;
    if (c.sliced) {
      EXPECT_FLOAT_EQ(sr->size.x, c.width) << c.customer;
      EXPECT_FLOAT_EQ(sr->size.y, 1.92f);
      EXPECT_FLOAT_EQ(sr->node()->localPosition().y, c.y) << c.customer;
    }
    // the collider is the picture's size at 100 pixels a unit, and a tenth more
    const Rect r = sr->sprite->rect;
    EXPECT_NEAR(e->boxCol->size().x, r.width / 100 * 1.1f, 1e-4f);
    EXPECT_NEAR(e->boxCol->size().y, r.height / 100 * 1.1f, 1e-4f);
    picker->InitItemChoice(5, static_cast<int>(A::earring));  // the same again takes it off
    EXPECT_EQ(Worn(A::earring), nullptr);
  }
}

TEST_F(AccessoryCarryTest, ClothesCountAsChangedOnlyWhenTheyAreNotHerOwn) {
  StartVisit(3);
  const int own = gc->charIDChoice;
  picker->InitItemChoice(own, static_cast<int>(A::clothes));
  EXPECT_FALSE(gc->itemUsed[13]);
  picker->InitItemChoice(own + 1, static_cast<int>(A::clothes));
  EXPECT_TRUE(gc->itemUsed[13]);
  picker->InitItemChoice(own, static_cast<int>(A::clothes));
  EXPECT_FALSE(gc->itemUsed[13]) << "back in her own clothes";
}

}  // namespace
