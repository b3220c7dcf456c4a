// The accessory bags, the box layout and the background chooser: the boxes
// each shows and in what order, daily locks, "new" marks and their saving,
// closing rules, and the refresh after a daily reward claim.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_events.h"
#include "core/save_system.h"
#include "core/user_data.h"
#include "engine/bus/message_bus.h"
#include "engine/platform/application.h"
#include "engine/pool/pool.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "kit/item_layout.h"
#include "picker/bag_builder.h"
#include "picker/bg_bag_controller.h"
#include "picker/box_of_items_controller.h"
#include "picker/item_bag_bg_controller.h"
#include "picker/item_bag_controller.h"
#include "picker/page_swiper.h"
#include "picker/picker_builder.h"
#include "styling/game_controller.h"

using namespace engine;

namespace {

// A profile of its own in a data folder of its own, a controller, and the picker panel of one layout.
class BagsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (Resources::root() != SALON_ASSET_DIR) Resources::SetRoot(SALON_ASSET_DIR);
    dir = std::filesystem::temp_directory_path() / ("salon_bags_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Application::SetDataDir(dir.string());
    PlayerPrefs::Open((dir / "prefs.json").string());
    saved = UserData::Instance;
    UserData::Instance = &profile;
    gc = Node::Create("GameController")->AddComponent<GameController>();
    RegisterPickerTemplates();
    canvas = MakeCanvas();
  }
  void TearDown() override {
    UserData::Instance = saved;
    UiTest::TearDown();
    ItemLayout::Release();
    PlayerPrefs::Close();
    Application::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  PageSwiper* Build(bool bags) {
    BuildPickerPanel(canvas->node(), bags);
    Frames(2);
    return PageSwiper::Instance;
  }
  static std::vector<ItemBagController*> Boxes(Node* content) {
    std::vector<ItemBagController*> out;
    for (int i = 0; i < content->childCount(); ++i)
      if (auto* b = content->GetChild(i)->GetComponent<ItemBagController>()) out.push_back(b);
    return out;
  }
  static std::vector<int> Ids(Node* content) {
    std::vector<int> ids;
    for (ItemBagController* b : Boxes(content)) ids.push_back(b->id);
    return ids;
  }
  static std::vector<int> LockedIds(Node* content) {
    std::vector<int> ids;
    for (ItemBagController* b : Boxes(content))
      if (b->isDailyLock && b->lockBubble->activeSelf()) ids.push_back(b->id);
    return ids;
  }
  bool SaveFileExists() const { return std::filesystem::exists(SaveSystem::FilePath()); }

  std::filesystem::path dir;
  UserData profile;
  UserData* saved = nullptr;
  GameController* gc = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(BagsTest, EachBagShowsItsOrderWithTheDailyItemsLocked) {
  profile.dailyGlassesId = 10;
  profile.dailyNecklaceId = 8;
  profile.dailyHatId = -1;  // already released
  profile.dailyClothesIds = {12, 8};
  profile.dailyEarringId = 13;
  struct Case {
    ACCESSORIES_TYPE kind;
    std::vector<int> order, locked;
  };
  const Case cases[] = {
      {ACCESSORIES_TYPE::glasses, {15, 14, 13, 0, 1, 2, 3, 12, 11, 10, 6, 7}, {10}},
      {ACCESSORIES_TYPE::necklace, {21, 20, 19, 16, 2, 3, 4, 8, 18, 17, 15, 14, 13, 5}, {8}},
      {ACCESSORIES_TYPE::hat,
       {36, 32, 33, 34, 35, 28, 29, 30, 31, 27, 25, 26, 14, 16, 19,
        0,  1,  2,  24, 23, 22, 21, 20, 18, 17, 15, 6,  7,  10},
       {}},
      {ACCESSORIES_TYPE::clothes,
       {46, 47, 48, 49, 50, 42, 43, 44, 45, 38, 39, 40, 41, 34, 35, 36, 37, 33, 31, 32, 30, 19, 20, 21,
        26, 6,  9,  13, 14, 15, 16, 17, 29, 28, 27, 26, 25, 24, 23, 22, 18, 10, 11, 3,  4,  8,  12},
       {8, 12}},
      {ACCESSORIES_TYPE::earring, {18, 19, 20, 17, 16, 14, 12, 0, 1, 15, 7, 5, 4, 3, 2, 13}, {13}},
  };
  PageSwiper* swiper = Build(true);
  ASSERT_NE(swiper, nullptr);
  for (const Case& c : cases) {
    const int kind = static_cast<int>(c.kind);
    swiper->OnClickBag(kind);
    EXPECT_TRUE(swiper->isOpenBag);
    EXPECT_EQ(Ids(swiper->popupBagContent), c.order) << "kind " << kind;
    EXPECT_EQ(LockedIds(swiper->popupBagContent), c.locked) << "kind " << kind;
    EXPECT_TRUE(swiper->btnExtendList[static_cast<size_t>(kind)]->activeSelf());
    // glasses and hat use the frame as drawn, the others mirrored
    const bool drawn = c.kind == ACCESSORIES_TYPE::glasses || c.kind == ACCESSORIES_TYPE::hat;
    EXPECT_FLOAT_EQ(swiper->frameBag->localScale().x, drawn ? 1.0f : -1.0f);
    // a tap on another bag only closes this one
    swiper->OnClickBag((kind + 1) % 5);
    EXPECT_FALSE(swiper->isOpenBag);
    EXPECT_EQ(swiper->currentOpenBag, -1);
    EXPECT_EQ(swiper->popupBagContent->childCount(), 0);
    EXPECT_FALSE(swiper->btnExtendList[static_cast<size_t>(kind)]->activeSelf());
  }
  EXPECT_FALSE(profile.isNewBoxEarringNew[0]);  // the earring bag was opened
}

TEST_F(BagsTest, ChoosingANewItemClearsItsFirstMarkAndSavesOnce) {
  profile.isNewHat = {33, 5, 33};
  profile.dailyHatId = 36;
  PageSwiper* swiper = Build(true);
  swiper->OnClickBag(static_cast<int>(ACCESSORIES_TYPE::hat));
  std::vector<ItemBagController*> boxes = Boxes(swiper->popupBagContent);
  ASSERT_GE(boxes.size(), 3u);
  ItemBagController* hat33 = boxes[2];
  ASSERT_EQ(hat33->id, 33);
  EXPECT_TRUE(hat33->isNew);
  EXPECT_TRUE(hat33->newImage->activeSelf());
  EXPECT_FALSE(boxes[1]->isNew);  // 32 is not in the list
  EXPECT_FALSE(SaveFileExists());

  hat33->OnClickItem();
  EXPECT_EQ(profile.isNewHat, (std::vector<int>{-1, 5, 33}));
  EXPECT_TRUE(SaveFileExists());
  EXPECT_FALSE(hat33->newImage->activeSelf());
  EXPECT_TRUE(profile.isOffHand[0]);  // a first choice dismisses the hand over the bags
  EXPECT_FALSE(swiper->pointerAnim->activeSelf());
  // the bag layout closes the bag after a choice
  EXPECT_FALSE(swiper->isOpenBag);
  EXPECT_EQ(swiper->popupBagContent->childCount(), 0);

  // the same box chosen again finds the item no longer new and writes nothing
  std::filesystem::remove(SaveSystem::FilePath());
  hat33->OnClickItem();
  EXPECT_EQ(profile.isNewHat, (std::vector<int>{-1, 5, 33}));
  EXPECT_FALSE(SaveFileExists());

  // a held-back item is refused with the daily notice and changes nothing
  int notices = 0;
  ItemBagController::hooks.showDailyNotice = [&] { ++notices; };
  swiper->OnClickBag(static_cast<int>(ACCESSORIES_TYPE::hat));
  ItemBagController* locked = Boxes(swiper->popupBagContent).front();
  ASSERT_EQ(locked->id, 36);
  ASSERT_TRUE(locked->isDailyLock);
  locked->OnClickItem();
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(swiper->isOpenBag);
  EXPECT_FALSE(SaveFileExists());
  ItemBagController::hooks.showDailyNotice = nullptr;
}

TEST_F(BagsTest, ClosedBagMarksFollowTheNewListsBothWays) {
  profile.isNewGlasses = {-1, -1};
  profile.isNewHat = {7};
  PageSwiper* swiper = Build(true);
  auto mark = [&](ACCESSORIES_TYPE k) {
    return swiper->listIconNewOutsideBag[static_cast<size_t>(k)]->activeSelf();
  };
  swiper->CheckBagHasItemNew(0);
  Frames(2);
  EXPECT_FALSE(mark(ACCESSORIES_TYPE::glasses));
  EXPECT_TRUE(mark(ACCESSORIES_TYPE::hat));
  profile.isNewHat = {-1};
  profile.isNewGlasses = {0, 4};  // 0 is not counted: only ids above 0
  swiper->CheckBagHasItemNew(0);
  Frames(2);
  EXPECT_TRUE(mark(ACCESSORIES_TYPE::glasses));
  EXPECT_FALSE(mark(ACCESSORIES_TYPE::hat));
}

TEST_F(BagsTest, NewCustomerFindsEveryBagClosed) {
  PageSwiper* swiper = Build(true);
  swiper->OnClickBag(static_cast<int>(ACCESSORIES_TYPE::necklace));
  ASSERT_GT(swiper->popupBagContent->childCount(), 0);
  swiper->GoToPage1();
  EXPECT_FALSE(swiper->isOpenBag);
  EXPECT_EQ(swiper->currentOpenBag, -1);
  EXPECT_EQ(swiper->popupBagContent->childCount(), 0);
  EXPECT_FALSE(swiper->popupBag->activeSelf());
  for (Node* hl : swiper->btnExtendList) EXPECT_FALSE(hl->activeSelf());
  // so the next tap opens a bag instead of closing a bag nobody sees
  swiper->OnClickBag(static_cast<int>(ACCESSORIES_TYPE::hat));
  EXPECT_TRUE(swiper->isOpenBag);
}

TEST_F(BagsTest, AnOpenBagUnlocksWhenTheDailyRewardReleasesItsItem) {
  profile.dailyClothesIds = {12, 8};
  PageSwiper* swiper = Build(true);
  swiper->OnClickBag(static_cast<int>(ACCESSORIES_TYPE::clothes));
  EXPECT_EQ(LockedIds(swiper->popupBagContent), (std::vector<int>{8, 12}));
  profile.dailyClothesIds[0] = -1;
  PageSwiper::RefreshAllDailyLocks();
  EXPECT_EQ(LockedIds(swiper->popupBagContent), (std::vector<int>{8}));
  EXPECT_EQ(Ids(swiper->popupBagContent).size(), 47u);  // refreshed in place, nothing added
}

TEST_F(BagsTest, BoxLayoutFillsFiveKindsReusingOnlyBoxesThatExist) {
  PageSwiper* swiper = Build(false);
  ASSERT_EQ(swiper->_listBoxOfItem.size(), 5u);
  EXPECT_FALSE(PageSwiper::IsBagLayout());
  EXPECT_TRUE(swiper->_listBoxOfItem[0]->childCount() == 0);
  // filled 3 s after the picker becomes active
  Frames(60 * 3 + 5);
  const ACCESSORIES_TYPE kinds[] = {ACCESSORIES_TYPE::clothes, ACCESSORIES_TYPE::glasses,
                                    ACCESSORIES_TYPE::hat, ACCESSORIES_TYPE::necklace,
                                    ACCESSORIES_TYPE::earring};
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(Ids(swiper->_listBoxOfItem[i]), PageSwiper::GetSortListAccessories(static_cast<int>(kinds[i])))
        << "box " << i;
  // refilled: the same boxes, no more
  Node* first = swiper->_listBoxOfItem[1]->GetChild(0);
  swiper->InitAllBox();
  EXPECT_EQ(swiper->_listBoxOfItem[1]->GetChild(0), first);
  EXPECT_EQ(swiper->_listBoxOfItem[1]->childCount(), 12);
  // a box that holds fewer boxes than its kind needs gets the rest made; a kind with fewer ids than boxes
  // leaves the extra ones alone
  Pool::Get().Recycle(swiper->_listBoxOfItem[2]->GetChild(28));
  swiper->InitBox(static_cast<int>(ACCESSORIES_TYPE::hat), 2);
  EXPECT_EQ(Ids(swiper->_listBoxOfItem[2]), PageSwiper::GetSortListAccessories(2));
  swiper->InitBox(static_cast<int>(ACCESSORIES_TYPE::glasses), 0);  // 12 glasses into the 47 clothes boxes
  EXPECT_EQ(swiper->_listBoxOfItem[0]->childCount(), 47);
  EXPECT_EQ(Boxes(swiper->_listBoxOfItem[0])[11]->accType, ACCESSORIES_TYPE::glasses);
  EXPECT_EQ(Boxes(swiper->_listBoxOfItem[0])[12]->accType, ACCESSORIES_TYPE::clothes);
  // more boxes than kinds, and indexes outside the list, are left alone
  swiper->_listBoxOfItem.push_back(MakeRect("Sixth", canvas->node(), {0, 0}, {10, 10})->node());
  swiper->InitAllBox();
  EXPECT_EQ(swiper->_listBoxOfItem[5]->childCount(), 0);
  swiper->InitBox(0, 9);
  swiper->InitBox(0, -1);
  // a box tap in the box layout puts the item on and closes nothing
  Boxes(swiper->_listBoxOfItem[1])[0]->OnClickItem();
  EXPECT_EQ(swiper->_listBoxOfItem[1]->childCount(), 12);
}

TEST_F(BagsTest, TheLayoutOfTheBuiltPickerHoldsForTheRun) {
  PlayerPrefs::SetInt("option_ui_select_item", 2);
  EXPECT_FALSE(ItemLayout::IsBagLayout());
  Build(true);
  // a later fetch serving another value changes nothing while this picker lives
  PlayerPrefs::SetInt("option_ui_select_item", 0);
  EXPECT_TRUE(ItemLayout::IsBagLayout());
  EXPECT_TRUE(PageSwiper::IsBagLayout());
  Node::Destroy(canvas->node());
  Frames(1);
  EXPECT_EQ(PageSwiper::Instance, nullptr);
  EXPECT_FALSE(ItemLayout::IsBagLayout());  // 0 is the box layout
  PlayerPrefs::SetInt("option_ui_select_item", 1);
  EXPECT_TRUE(ItemLayout::IsBagLayout());
}

TEST_F(BagsTest, BoxFramesFollowTheToolSet) {
  PageSwiper* swiper = Build(false);
  auto* frame = swiper->_listBoxOfItem[0]->parent()->parent()->GetComponent<BoxOfItemsController>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(BoxOfItemsController::BoxPicturePath(2), "DecorLayer/Tool/Tool3/boxItem");
  const auto first = frame->imgBox->sprite();
  ASSERT_NE(first, nullptr);
  // the decoration screen's tool-set change reaches every box frame while the picker is up
  MessageBus::Default().Publish(ChangeDecorToolEvent{2});
  EXPECT_NE(frame->imgBox->sprite(), first);
  EXPECT_EQ(frame->imgBox->sprite(), Resources::Load<Sprite>("DecorLayer/Tool/Tool3/boxItem"));
  frame->SetToolSet(40);  // no such set: the frame stays
  EXPECT_EQ(frame->imgBox->sprite(), Resources::Load<Sprite>("DecorLayer/Tool/Tool3/boxItem"));
  frame->ShowArrows(0);
  EXPECT_FALSE(frame->imgLeft->node()->activeSelf());
  EXPECT_TRUE(frame->imgRight->node()->activeSelf());
  frame->ShowArrows(1);
  EXPECT_TRUE(frame->imgLeft->node()->activeSelf());
  EXPECT_FALSE(frame->imgRight->node()->activeSelf());
}

// --- the background chooser ------------------------------------------------------------------------------

std::vector<int> ShownBgIds(const BGBagController* chooser) {
  std::vector<int> ids;
  for (int i = 0; i < chooser->content->childCount(); ++i)
    if (auto* b = chooser->content->GetChild(i)->GetComponent<ItemBagBgController>()) ids.push_back(b->id);
  return ids;
}

TEST_F(BagsTest, ChooserShowsItsOrderWithTwoBoxesMovedAndTheDailyBackdropLocked) {
  profile.dailyBackground = 5;
  Node* holder = PrefabRegistry::Get().Find("Prefabs/ChangeBgHolderVer2")->Instantiate(canvas->node());
  auto* chooser = holder->GetComponent<BGBagController>();
  ASSERT_NE(chooser, nullptr);
  PlayerPrefs::SetInt("option_ui_select_background", 2);
  chooser->Init();  // not the bag variant: filled at once
  const std::vector<int> shown = {16, 17, 15, 10, 12, 13, 14, 11, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(ShownBgIds(chooser), shown);
  EXPECT_EQ(BGBagController::DisplayOrder(), shown);
  ASSERT_EQ(chooser->listItemBag.size(), 18u);
  for (ItemBagBgController* b : chooser->listItemBag) EXPECT_EQ(b->isDailyLock, b->id == 5) << b->id;
  // the claim of day 5: the next fill refreshes the boxes in place
  profile.dailyBackground = -1;
  PageSwiper::RefreshAllDailyLocks();
  EXPECT_EQ(ShownBgIds(chooser), shown);
  for (ItemBagBgController* b : chooser->listItemBag) EXPECT_FALSE(b->isDailyLock) << b->id;
  chooser->Init();
  EXPECT_EQ(chooser->content->childCount(), 18);
}

TEST_F(BagsTest, ChoosingABackdropCountsOnlyForAnotherThanTheFirst) {
  profile.isNewBG = {16, 10};
  Node* holder = PrefabRegistry::Get().Find("Prefabs/ChangeBgHolderVer1")->Instantiate(canvas->node());
  auto* chooser = holder->GetComponent<BGBagController>();
  PlayerPrefs::SetInt("option_ui_select_background", 1);
  chooser->Init();  // the bag variant starts closed, with its mark, and empty
  EXPECT_FALSE(chooser->bag->activeSelf());
  EXPECT_TRUE(chooser->imgNewBg->activeSelf());
  EXPECT_EQ(chooser->content->childCount(), 0);
  chooser->OnClickBgBag();
  EXPECT_TRUE(chooser->isOpenBag);
  EXPECT_TRUE(chooser->btnZoneExtend->activeSelf());
  ASSERT_EQ(chooser->listItemBag.size(), 18u);
  auto box = [&](int id) {
    for (ItemBagBgController* b : chooser->listItemBag)
      if (b->id == id) return b;
    return static_cast<ItemBagBgController*>(nullptr);
  };
  box(16)->OnClickItem();
  EXPECT_TRUE(gc->itemUsed[14]);
  EXPECT_EQ(profile.isNewBG, (std::vector<int>{-1, 10}));
  EXPECT_FALSE(chooser->isOpenBag);
  EXPECT_TRUE(chooser->imgNewBg->activeSelf());  // 10 is still new
  box(0)->OnClickItem();
  EXPECT_FALSE(gc->itemUsed[14]);
  box(10)->OnClickItem();
  EXPECT_FALSE(chooser->imgNewBg->activeSelf());  // nothing new left: the mark goes
  PlayerPrefs::SetInt("option_ui_select_background", 0);
}

}  // namespace
