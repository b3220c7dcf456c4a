// The bags and the background chooser in the real game: the chooser after
// Done, a backdrop behind the customer, the decoration button while a page
// slides, and a daily claim unlocking an open bag.
#include <gtest/gtest.h>

#include "app/game_boot_fixture.h"
#include "app/ui_controller.h"
#include "core/data_manager.h"
#include "core/game_reference.h"
#include "core/user_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/gameplay_ui_controller.h"
#include "home/daily_ui_controller.h"
#include "home/home_ui_controller.h"
#include "picker/bg_bag_controller.h"
#include "picker/item_bag_bg_controller.h"
#include "picker/item_bag_controller.h"
#include "picker/page_swiper.h"
#include "styling/background_capture_controller.h"
#include "styling/char_controller.h"
#include "styling/game_controller.h"

using namespace engine;

namespace {

// StartVisit has to run first in each test: it fills the three pointers that Chooser and the test
// bodies read.
class BagsFlowTest : public GameBootTest {
 protected:
  // Both served options are set before the boot, so the game starts with them. The lesson flags
  // need the running game's DataManager, so they come after the boot but before the visit, where
  // an unfinished lesson would refuse page turns.
  void StartVisit(const char* backgroundOption) {
    served["option_ui_select_item"] = "1";
    served["option_ui_select_background"] = backgroundOption;
    ASSERT_TRUE(BootToHome());
    gm()->DataManager->SetIsDoneItemTut(1);
    gm()->DataManager->SetIsDoneAccessoryTut(1);
    home()->StartVisit(0, true);
    Run(2);
    gc = gm()->gameController;
    ui = gm()->gamePlayUI;
    picker = PageSwiper::Instance;
    ASSERT_TRUE(gc && ui && picker);
  }
  // Null when there is no holder or it carries no BGBagController, so callers assert the result
  // before using it.
  BGBagController* Chooser() const {
    return ui->_changeBgHolder ? ui->_changeBgHolder->GetComponent<BGBagController>() : nullptr;
  }

  GameController* gc = nullptr;
  GamePlayUIController* ui = nullptr;
  PageSwiper* picker = nullptr;
};

TEST_F(BagsFlowTest, DoneOpensAFilledChooserAndTheChosenBackdropGoesBehindTheCustomer) {
  StartVisit("2");
  picker->OnClickDone();
  Run(1.2f);
  BGBagController* chooser = Chooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->node()->activeInHierarchy());
  EXPECT_EQ(chooser->content->childCount(), 18);
  auto* backdrop = BackgroundCaptureController::Of(gc->character);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->_background->activeInHierarchy());
  EXPECT_TRUE(backdrop->_maskPhotoRoom->activeSelf());
  // no salon counter in front of the backdrop; the chair stays behind her
  EXPECT_FALSE(gc->table->activeSelf());
  EXPECT_TRUE(gc->chair->activeSelf());
  // the fourth box is backdrop 10
  auto* tenth = chooser->content->GetChild(3)->GetComponent<ItemBagBgController>();
  ASSERT_EQ(tenth->id, 10);
  tenth->OnClickItem();
  Run(1.1f);
  EXPECT_EQ(backdrop->_backgroundSprite->sprite, GameReference::instance->GetBackgroundById(10));
  EXPECT_NEAR(backdrop->_backgroundSprite->node()->localPosition().y, 0, 1e-3f);  // slid in
  EXPECT_TRUE(gc->itemUsed[14]);
  // The event name carries the id plus one, so backdrop 10 is counted as 11.
  EXPECT_EQ(EventCount("ev_tool_background_11"), 1);
}

TEST_F(BagsFlowTest, TheBagChooserStartsClosedAndFillsWhenOpened) {
  StartVisit("1");
  picker->HandleTakePicture();
  BGBagController* chooser = Chooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_FALSE(chooser->bag->activeSelf());
  // The boxes are made on opening, not with the chooser. Under option "2" the same 18 are there
  // without a tap on the bag.
  EXPECT_EQ(chooser->content->childCount(), 0);
  chooser->OnClickBgBag();
  Run(0.4f);
  EXPECT_TRUE(chooser->bag->activeSelf());
  EXPECT_EQ(chooser->content->childCount(), 18);
}

TEST_F(BagsFlowTest, TheDecorationButtonWaitsForThePickerToStop) {
  StartVisit("1");
  picker->OnClickNext();
  // Short enough that the page is still sliding at the first tap; the further second below lets it
  // come to rest before the next one.
  Run(0.3f);
  ui->OnClickBtnDecor();
  EXPECT_FALSE(ui->IsDecorLayerShowing());
  Run(1);
  ui->OnClickBtnDecor();
  EXPECT_TRUE(ui->IsDecorLayerShowing());
}

TEST_F(BagsFlowTest, ADailyClaimUnlocksTheItemInTheOpenBag) {
  StartVisit("1");
  UserData* profile = gm()->userData;
  // Set before the bag opens, so that hat 10 is shown as locked for the daily claim.
  profile->dailyHatId = 10;
  picker->OnClickBag(static_cast<int>(ACCESSORIES_TYPE::hat));
  // Searches the open bag by id on every call instead of keeping a pointer, so the checks after
  // the claim see the current box even if the content was rebuilt. Null when no box has that id.
  auto hat10 = [&]() -> ItemBagController* {
    for (int i = 0; i < picker->popupBagContent->childCount(); ++i)
      if (auto* b = picker->popupBagContent->GetChild(i)->GetComponent<ItemBagController>(); b && b->id == 10)
        return b;
    return nullptr;
  };
  ASSERT_NE(hat10(), nullptr);
  EXPECT_TRUE(hat10()->isDailyLock);
  auto* daily = dynamic_cast<DailyUIController*>(gm()->uiController->popupDaily);
  ASSERT_NE(daily, nullptr);
  ASSERT_TRUE(daily->onItemUnlocked);
  profile->dailyHatId = -1;  // what the claim writes before it tells
  daily->onItemUnlocked(3);
  // The bag is not reopened here: the callback alone has to bring both the lock flag and its
  // bubble up to date.
  EXPECT_FALSE(hat10()->isDailyLock);
  EXPECT_FALSE(hat10()->lockBubble->activeSelf());
}

}  // namespace
