// The two lessons of a new player in the booted game: steps, the hand's
// places, the buttons hidden only by the tool lesson, the completion flags,
// the decoration screen taking the picker away, the failed necklace drop,
// and the box layout, which gives no accessory lesson and never gets stuck.
#include "gameplay/tutorial_controller.h"

#include <gtest/gtest.h>

#include "app/game_boot_fixture.h"
#include "app/ui_controller.h"
#include "core/data_manager.h"
#include "engine/input/input_feed.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_ui_controller.h"
#include "home/home_ui_controller.h"
#include "picker/page_swiper.h"
#include "styling/char_controller.h"
#include "styling/game_controller.h"
#include "styling/head_controller.h"
#include "styling/item_controller.h"

using namespace engine;

namespace {

class TutorialTest : public GameBootTest {
 protected:
  void StartVisit(const char* layout = "1") {
    served["option_ui_select_item"] = layout;
    ASSERT_TRUE(BootToHome());
    home()->StartVisit(0, true);
    Run(2);
    gc = gm()->gameController;
    ui = gm()->gamePlayUI;
    picker = PageSwiper::Instance;
    tut = ui ? ui->node()->GetComponentInChildren<TutorialController>(true) : nullptr;
    ASSERT_TRUE(gc && ui && picker && tut);
  }
  void TurnTo(int page) {
    while (picker->_currentPage < page) {
      const int before = picker->_currentPage;
      picker->OnClickNext();
      Run(1.1f);
      if (picker->_currentPage == before) return;  // refused
    }
  }
  ItemController* Tool(ITEM_TYPE type) const {
    for (ItemController* item : picker->_allItemList)
      if (item->type == type) return item;
    return nullptr;
  }
  void RubTheHead() {
    InputFeed::Press({540, 1300});
    Frames(3);
    InputFeed::Move({600, 1320});
    Frames(3);
    InputFeed::Release();
    Frames(2);
  }
  bool Shown(Button* b) const { return b && b->node()->activeSelf(); }
  bool HandShown() const { return tut->_tutHandTransform->activeSelf(); }
  Vector3 Hand() const { return tut->_tutHandTransform->position(); }

  GameController* gc = nullptr;
  GamePlayUIController* ui = nullptr;
  PageSwiper* picker = nullptr;
  TutorialController* tut = nullptr;
};

TEST_F(TutorialTest, ToolLessonPointsAtTheToolThenTheHeadAndEndsOnTheHair) {
  StartVisit();
  ASSERT_TRUE(tut->isTutOn);
  EXPECT_EQ(tut->stepItemTut, 1);
  EXPECT_TRUE(HandShown());
  EXPECT_TRUE(tut->_highlight->activeSelf());
  const Vector3 tool = picker->_itemTutTransform->position();
  EXPECT_NEAR(Hand().x, tool.x, 1e-3f);
  EXPECT_NEAR(Hand().y, tool.y + TutorialController::kAboveTool, 1e-3f);
  for (Button* b : {picker->btnNext, ui->_btnHomeV1, ui->_btnDecor, ui->btnShopTheme})
    EXPECT_FALSE(Shown(b)) << b->node()->name;

  // no page turn while it shows
  picker->OnClickNext();
  picker->HandleDrag(900, 100);
  Run(1.2f);
  EXPECT_EQ(picker->_currentPage, 1);

  Tool(ITEM_TYPE::towel)->OnClickItem();  // any tool moves it on
  EXPECT_EQ(tut->stepItemTut, 2);
  EXPECT_FALSE(tut->_highlight->activeSelf());
  const Vector3 head = gc->character->head->node()->position();
  EXPECT_NEAR(Hand().x, head.x - TutorialController::kRubReach, 1e-3f);
  EXPECT_NEAR(Hand().y, head.y + TutorialController::kRubReach, 1e-3f);
  Run(0.5f);
  EXPECT_NEAR(Hand().x, head.x, 0.05f);  // halfway along its rub
  Tool(ITEM_TYPE::shampoo)->OnClickItem();
  EXPECT_EQ(tut->stepItemTut, 2) << "a second tap changes nothing";
  EXPECT_EQ(gm()->DataManager->IsDoneItemTut(), 0);

  RubTheHead();
  EXPECT_FALSE(tut->isTutOn);
  EXPECT_FALSE(tut->IsItemTut());
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(gm()->DataManager->IsDoneItemTut(), 1);
  for (Button* b : {picker->btnNext, ui->_btnHomeV1, ui->_btnDecor, ui->btnShopTheme})
    EXPECT_TRUE(Shown(b)) << b->node()->name;

  // done for good: the next customer gets no lesson
  ui->HandleNextCharacter();
  Run(1.5f);
  EXPECT_FALSE(tut->isTutOn);
  EXPECT_FALSE(HandShown());
}

TEST_F(TutorialTest, AccessoryLessonPointsAtTheBagThenItsFirstBoxAndEndsOnAChoice) {
  PlayerPrefs::SetInt("IsDoneTutItem", 1);
  StartVisit();
  EXPECT_FALSE(tut->isTutOn);
  TurnTo(6);
  ASSERT_EQ(picker->_currentPage, 6);
  ASSERT_TRUE(tut->isTutOn);
  EXPECT_EQ(tut->stepAccessoryTut, 1);
  EXPECT_TRUE(tut->_highlight2->activeSelf());
  const Vector3 bag = picker->_accessoryTutTransform->position();
  EXPECT_NEAR(Hand().x, bag.x + 0.3f, 1e-3f);
  EXPECT_NEAR(Hand().y, bag.y, 1e-3f);
  // only the tool lesson hides the buttons: the decoration screen stays reachable
  EXPECT_TRUE(Shown(ui->_btnDecor));
  EXPECT_TRUE(Shown(ui->_btnHomeV1));
  picker->OnClickNext();
  Run(1.2f);
  EXPECT_EQ(picker->_currentPage, 6);

  picker->OnClickBag(static_cast<int>(ACCESSORIES_TYPE::hat));
  EXPECT_EQ(tut->stepAccessoryTut, 1);
  Run(0.3f);  // it moves on 0.275 s after the bag opens
  EXPECT_EQ(tut->stepAccessoryTut, 2);
  picker->OnClickBag(static_cast<int>(ACCESSORIES_TYPE::hat));
  EXPECT_TRUE(picker->isOpenBag) << "a second tap does not close the bag during the lesson";
  EXPECT_EQ(gm()->DataManager->IsDoneAccessoryTut(), 0);

  picker->InitItemChoice(3, static_cast<int>(ACCESSORIES_TYPE::hat));
  EXPECT_FALSE(tut->isTutOn);
  EXPECT_FALSE(tut->IsAccessoryTut());
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(gm()->DataManager->IsDoneAccessoryTut(), 1);
  EXPECT_TRUE(gc->haveHat);
  picker->OnClickNext();
  Run(1.2f);
  EXPECT_EQ(picker->_currentPage, 7);
}

TEST_F(TutorialTest, DecorationTakesThePickerAwayWithoutALessonAndBringsItBack) {
  PlayerPrefs::SetInt("IsDoneTutItem", 1);
  StartVisit();
  TurnTo(6);
  ASSERT_TRUE(tut->isTutOn);
  picker->OnClickBag(0);
  Run(0.3f);
  ASSERT_EQ(tut->stepAccessoryTut, 2);
  picker->MoveUp(300);  // the decoration screen opens
  Run(1.5f);
  EXPECT_FALSE(tut->isTutOn);
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(tut->IsAccessoryTut());
  picker->MoveDown(300);  // and closes: back on page 6 the lesson starts over
  Run(1.5f);
  EXPECT_EQ(picker->_currentPage, 6);
  EXPECT_TRUE(tut->isTutOn);
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(tut->stepAccessoryTut, 1);
}

TEST_F(TutorialTest, ANecklaceDroppedOffTheNeckPointsTheLessonAtTheBagAgain) {
  PlayerPrefs::SetInt("IsDoneTutItem", 1);
  StartVisit();
  TurnTo(6);
  picker->OnClickBag(static_cast<int>(ACCESSORIES_TYPE::necklace));
  Run(0.3f);
  ASSERT_EQ(tut->stepAccessoryTut, 2);
  gc->_typeChoice = ITEM_TYPE::pickup_item;
  gc->accTypeChoice = static_cast<int>(ACCESSORIES_TYPE::necklace);
  gc->accIdChoice = 2;
  InputFeed::Press({540, 1850});  // high over the head: far from the neck
  Frames(2);
  EXPECT_FALSE(HandShown()) << "the hand steps aside while something is carried";
  InputFeed::Release();
  Frames(2);
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(tut->stepAccessoryTut, 1);
  const Vector3 bag = picker->_accessoryTutTransform->position();
  EXPECT_NEAR(Hand().x, bag.x + 0.3f, 1e-3f);
  EXPECT_TRUE(tut->isTutOn);
}

TEST_F(TutorialTest, BoxLayoutGivesNoAccessoryLessonAndReachesThePhoto) {
  // an offline first start stores 0: the box panel, and no lesson that only a bag could end
  StartVisit("0");
  EXPECT_FALSE(picker->bagLayout);
  EXPECT_TRUE(tut->isTutOn);
  Tool(ITEM_TYPE::shampoo)->OnClickItem();
  RubTheHead();
  ASSERT_FALSE(tut->isTutOn);
  TurnTo(7);
  EXPECT_EQ(picker->_currentPage, 7);
  EXPECT_FALSE(tut->IsAccessoryTut());
  EXPECT_EQ(gm()->DataManager->IsDoneAccessoryTut(), 0);
  ASSERT_TRUE(Shown(picker->btnDone));
  picker->OnClickDone();
  Run(1);
  EXPECT_TRUE(gc->photoRoom->activeSelf());
}

}  // namespace
