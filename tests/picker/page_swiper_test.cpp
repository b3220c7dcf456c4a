// The picker's page rules, and the built panel turning pages by drag and by button.
#include "picker/page_swiper.h"

#include <gtest/gtest.h>

#include "core/user_data.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "picker/picker_builder.h"
#include "styling/game_controller.h"
#include "styling/item_controller.h"

using namespace engine;

namespace {

// Works out which page a drag leads to, without a built panel. The drag is passed as a fraction of
// the reference width, then the threshold, the current page and the last page. The threshold
// itself counts as a turn: 216 px gives 0.2 and turns, 215 px gives 0.199 and does not.
TEST(PageSwiperRules, DragThresholdIsAFifthOfTheWidth) {
  struct Case {
    float pixels;
    // dir is the page step: 1 forward, -1 back, 0 to stay. Positive pixels lead forward.
    int page, dir;
  };
  const Case cases[] = {
      {215, 1, 0},    // 0.199: slides back
      {216, 1, 1},    // 0.2: next page
      {-216, 2, -1},  // back a page
      {-400, 1, 0},   // nothing before page 1
      {400, 7, 0},    // nothing after page 7
      {-215, 3, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageSwiper::DragDirection(c.pixels / PageSwiper::kDragReference, 0.2f, c.page, 7), c.dir)
        << c.pixels << " px on page " << c.page;
}

// The curve is 3t² - 2t³ with t held to 0..1. At 0.25 that is 0.1875 - 0.03125 = 0.15625, and
// inputs of -1 and 2 land on the ends.
TEST(PageSwiperRules, SlideIsASmoothstep) {
  EXPECT_FLOAT_EQ(PageSwiper::SmoothStep(-1), 0);
  EXPECT_FLOAT_EQ(PageSwiper::SmoothStep(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(PageSwiper::SmoothStep(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(PageSwiper::SmoothStep(2), 1);
}

TEST(PageSwiperRules, BoxOrdersStartAsListed) {
  EXPECT_EQ(PageSwiper::GetSortListAccessories(0).front(), 15);
  EXPECT_EQ(PageSwiper::GetSortListAccessories(2).back(), 10);
  const auto& clothes = PageSwiper::GetSortListAccessories(3);
  // Id 26 stands twice in the clothes order, so an id does not identify a single box there.
  EXPECT_EQ(std::count(clothes.begin(), clothes.end(), 26), 2);
  // A kind outside the five gives an empty list, and an id without an event gives "" rather than
  // null, which EXPECT_STREQ would tell apart.
  EXPECT_TRUE(PageSwiper::GetSortListAccessories(9).empty());
  EXPECT_STREQ(PageSwiper::UnlockEvent("4"), "ev_ads_unlock_glasses_2");
  EXPECT_STREQ(PageSwiper::UnlockEvent("7"), "");
}

// Builds the bag layout of the picker beside a bare GameController whose BG node stands in for the
// scenery, so that a page turn can be checked on both the strip and the background.
class PageSwiperTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (Resources::root() != SALON_ASSET_DIR) Resources::SetRoot(SALON_ASSET_DIR);
    Node* root = Node::Create("GameController");
    gc = root->AddComponent<GameController>();
    gc->BG = Node::Create("BG", root);
    // The step is set before the reset because page 1 is expected at 10.5, three steps of 3.5;
    // page 4 of 7 then sits at 0.
    gc->_distanceMoveX = 3.5f;
    gc->ResetBGToFirstPage();
    Canvas* canvas = MakeCanvas();
    BuildPickerPanel(canvas->node(), true);
    swiper = PageSwiper::Instance;
    Frames(2);
  }
  // Long enough for a slide to finish, since further page turns are refused while one is running.
  void Settle() { Frames(80); }
  GameController* gc = nullptr;
  PageSwiper* swiper = nullptr;
};

TEST_F(PageSwiperTest, DragPastTheThresholdTurnsThePageAndTheBackground) {
  ASSERT_NE(swiper, nullptr);
  // The arguments are the start and end x, so a smaller end value is a leftward drag, towards the
  // next page.
  swiper->HandleDrag(700, 700 - 215);
  Settle();
  EXPECT_EQ(swiper->_currentPage, 1);
  EXPECT_FLOAT_EQ(swiper->node()->localPosition().x, 0);
  swiper->HandleDrag(700, 700 - 216);
  // Touch is locked within the call itself, before any frame runs, and comes back once the slide
  // has ended.
  EXPECT_FALSE(swiper->isCanTouch);
  Settle();
  EXPECT_EQ(swiper->_currentPage, 2);
  EXPECT_NEAR(swiper->node()->localPosition().x, -1620, 1e-2f);
  EXPECT_NEAR(gc->BG->localPosition().x, 10.5f - 3.5f, 1e-3f);
  EXPECT_TRUE(swiper->isCanTouch);
}

TEST_F(PageSwiperTest, ButtonsWalkThePagesAndPutTheToolBack) {
  // A tool in hand does not block the turn, unlike pickup_item; turning pages puts it back.
  swiper->_allItemList.front()->OnClickItem();
  EXPECT_EQ(gc->_typeChoice, swiper->_allItemList.front()->type);
  for (int p = 2; p <= 7; ++p) {
    swiper->OnClickNext();
    Settle();
    EXPECT_EQ(swiper->_currentPage, p);
  }
  EXPECT_EQ(gc->_typeChoice, ITEM_TYPE::NULL_);
  EXPECT_FALSE(swiper->_allItemList.front()->isChoice);
  EXPECT_TRUE(swiper->btnDone->node()->activeSelf());
  EXPECT_FALSE(swiper->btnNext->node()->activeSelf());
  EXPECT_NEAR(swiper->node()->localPosition().x, -1620 * 6, 1e-1f);
  swiper->GoToPage1();
  // Checked without settling: the page number and the buttons change at once.
  EXPECT_EQ(swiper->_currentPage, 1);
  EXPECT_FALSE(swiper->btnPrevious->node()->activeSelf());
}

TEST_F(PageSwiperTest, DragIsRefusedWhileCarrying) {
  gc->_typeChoice = ITEM_TYPE::pickup_item;
  // 800 px is far past the threshold, so only the carried item can be what stops the turn.
  swiper->HandleDrag(900, 100);
  Settle();
  EXPECT_EQ(swiper->_currentPage, 1);
}

TEST_F(PageSwiperTest, PageTurnsAreRefusedWhileCarryingOrSlidingAndStayOnThePages) {
  // Pages are 1620 units apart on the strip and 3.5 on the background: page 7 means -9720 and
  // -10.5.
  auto expectPage = [this](int page, const char* what) {
    EXPECT_EQ(swiper->_currentPage, page) << what;
    EXPECT_NEAR(swiper->node()->localPosition().x, -1620.0f * static_cast<float>(page - 1), 1e-1f) << what;
    EXPECT_NEAR(gc->BG->localPosition().x, 10.5f - 3.5f * static_cast<float>(page - 1), 1e-3f) << what;
  };
  gc->_typeChoice = ITEM_TYPE::pickup_item;
  swiper->OnClickNext();
  Settle();
  expectPage(1, "carrying");
  gc->_typeChoice = ITEM_TYPE::NULL_;
  swiper->OnClickNext();
  // Neither this click nor the drag is queued for later; otherwise the strip would end beyond page
  // 2.
  swiper->OnClickNext();  // while the first slide runs
  swiper->HandleDrag(900, 100);
  Settle();
  expectPage(2, "sliding");
  swiper->HandleSwapPage(-3);
  Settle();
  expectPage(1, "clamped at the first page");
  swiper->OnClickPrevious();
  Settle();
  expectPage(1, "before the first page");
  swiper->HandleSwapPage(10);
  Settle();
  expectPage(7, "clamped at the last page");
  swiper->OnClickNext();
  Settle();
  expectPage(7, "after the last page");
}

}  // namespace

namespace {
// Goes through simulated touch input instead of calling HandleDrag. A 600 px pull is nearly three
// thresholds long and still turns a single page.
TEST_F(PageSwiperTest, FingerDragOnTheStripTurnsOnePage) {
  Node* page1 = swiper->node()->FindChild("Page1");
  Node* page2 = swiper->node()->FindChild("Page2");
  ASSERT_TRUE(page1 && page2);
  // Copied before the drag, because page 1 moves away with the strip.
  const Vector3 shown = page1->position();
  Press({900, 220});
  MoveTo({300, 220}, 10);
  Release();
  Settle();
  EXPECT_EQ(swiper->_currentPage, 2);
  EXPECT_NEAR(swiper->node()->localPosition().x, -1620, 1e-1f);
  // page 2 now stands exactly where page 1 was shown
  EXPECT_NEAR(page2->position().x, shown.x, 1e-2f);
}
}  // namespace

namespace {

// Returns the first item of that type, or nullptr when the panel has none.
ItemController* ItemOf(PageSwiper* swiper, ITEM_TYPE type) {
  for (ItemController* item : swiper->_allItemList)
    if (item->type == type) return item;
  return nullptr;
}

// The number passed in becomes the suffix after the underscore. Colours count from 0 in the enum
// but from 1 in names, so color_11 gives "hairspray_2-12", and both colours listed share one
// shadow. Types that are not tools give empty names.
TEST(ItemControllerNames, PicturesAndEventsByToolType) {
  struct Case {
    ITEM_TYPE type;
    const char* picture;
    const char* shadow;
    const char* event;
  };
  const Case cases[] = {
      {ITEM_TYPE::shampoo, "shampoo_2", "shampoo_2-shadow", "ev_tool_shampoo"},
      {ITEM_TYPE::water, "showerHead_2", "showerHead_2-shadow", "ev_tool_shower"},
      {ITEM_TYPE::comb, "comb_2", "comb_2-shadow", "ev_tool_brush"},
      {ITEM_TYPE::ep_thang, "mayEpToc_2", "mayEpToc_2-shadow", "ev_tool_hairstraightener"},
      {ITEM_TYPE::xoan_2, "mayBenToc02_2", "mayBenToc02_2-shadow", "ev_tool_braid_2"},
      {ITEM_TYPE::color_0, "hairspray_2-1", "hairspray_2-shadow", "ev_tool_hairspray_1"},
      {ITEM_TYPE::color_11, "hairspray_2-12", "hairspray_2-shadow", "ev_tool_hairspray_12"},
      {ITEM_TYPE::NULL_, "", "", ""},
      {ITEM_TYPE::pickup_item, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemController::ToolName(c.type, 2), c.picture);
    EXPECT_EQ(ItemController::ToolShadowName(c.type, 2), c.shadow);
    EXPECT_EQ(ItemController::ToolEvent(c.type), c.event);
  }
}

TEST_F(PageSwiperTest, TakingAToolLiftsItAndPuttingItBackKeepsTheShowerWithoutHits) {
  ItemController* shower = ItemOf(swiper, ITEM_TYPE::water);
  ItemController* towel = ItemOf(swiper, ITEM_TYPE::towel);
  ASSERT_TRUE(shower && towel);
  // Starts from a known 60 so that the rise from taking the tool shows up.
  const int before = gc->pictureScore = 60;
  shower->OnClickItem();
  Frames(40);
  EXPECT_EQ(gc->_typeChoice, ITEM_TYPE::water);
  EXPECT_NEAR(RectTransform::Of(shower->spr->node())->anchoredPosition().y, ItemController::kLiftY, 0.5f);
  EXPECT_FALSE(shower->thisBtn->interactable());
  EXPECT_GT(gc->pictureScore, before);
  // Taking another tool is what puts the shower back; nothing else is called for it.
  towel->OnClickItem();
  Frames(40);
  EXPECT_FALSE(shower->isChoice);
  EXPECT_TRUE(shower->thisBtn->interactable());
  // The button works again while the shower's picture itself stays out of hit testing; the towel's
  // picture, put back below, does take hits.
  EXPECT_FALSE(shower->spr->raycastTarget());
  EXPECT_NEAR(RectTransform::Of(shower->spr->node())->anchoredPosition().y, 0, 0.5f);
  swiper->BackAllItemToNormal();
  EXPECT_TRUE(towel->spr->raycastTarget());
}

TEST_F(PageSwiperTest, TakingTheSecondBraiderHidesItsNewMarkForGood) {
  UserData profile;
  UserData* saved = UserData::Instance;
  // The panel was built before this swap, so the tap has to look up the current profile when it
  // happens.
  UserData::Instance = &profile;
  profile.isNewXoan2New = {true};
  ASSERT_EQ(swiper->newIconList.size(), 2u);
  // Shown by hand, so that the tap is what hides it.
  swiper->newIconList[1]->SetActive(true);
  ItemOf(swiper, ITEM_TYPE::xoan_2)->OnClickItem();
  EXPECT_FALSE(profile.isNewXoan2New[0]);
  EXPECT_FALSE(swiper->newIconList[1]->activeSelf());
  UserData::Instance = saved;
}

}  // namespace
