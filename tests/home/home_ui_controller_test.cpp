// The home screen after loading: the first-open bookkeeping and events,
// the conditions of the theme question and the daily offer, the ISVEL
// index, the viewport, and the corner buttons' slide during a drag.
#include "home/home_ui_controller.h"

#include "app/game_boot_fixture.h"
#include "core/data_manager.h"
#include "engine/physics/box_collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "home/home_item_controller.h"
#include "kit/popup.h"

using namespace engine;

namespace {

class CountingPopup : public Popup {
 public:
  void OnShow() override { ++shows; }
  int shows = 0;
};

class HomeUIControllerTest : public GameBootTest {
 protected:
  /// Gives the controller stand-ins for the daily popup and the theme question.
  void AttachPopups() {
    UIController* ui = gm()->uiController;
    daily = Node::Create("Daily", ui->canvas->node())->AddComponent<CountingPopup>();
    askTheme = Node::Create("AskTheme", ui->canvas->node())->AddComponent<CountingPopup>();
    ui->popupDaily = daily;
    ui->poupAskTheme = askTheme;
  }
  /// Boots a returning player (the first start already happened) and waits for the greeting.
  void BootReturningPlayer() {
    ASSERT_TRUE(BootToHome());
    Run(0.6f);
    Restart();
  }
  CountingPopup* daily = nullptr;
  CountingPopup* askTheme = nullptr;
};

TEST_F(HomeUIControllerTest, NewPlayerGetsTheFirstOpenEventAndNoPopups) {
  ASSERT_TRUE(BootToHome());
  AttachPopups();
  Run(0.6f);
  EXPECT_EQ(EventCount("ev_user_first_open"), 1);
  EXPECT_EQ(EventCount("ev_start_session"), 1);
  EXPECT_TRUE(gm()->DataManager->IsAskTheme());  // settled for a new player
  EXPECT_FALSE(home()->IsNewUser());
  EXPECT_EQ(askTheme->shows, 0);
  EXPECT_EQ(daily->shows, 0);
  home()->CheckNewUser();  // once per run
  EXPECT_EQ(EventCount("ev_start_session"), 1);
}

TEST_F(HomeUIControllerTest, ReturningPlayerIsOfferedTheDailyRewardOnce) {
  BootReturningPlayer();
  ASSERT_TRUE(BootToHome());
  AttachPopups();
  Run(0.6f);
  EXPECT_EQ(daily->shows, 1);
  EXPECT_EQ(askTheme->shows, 0);
  EXPECT_EQ(EventCount("ev_user_first_open"), 0);
  home()->CheckShowDaily(0.5f);  // back from a visit: already offered in this run
  Run(1);
  EXPECT_EQ(daily->shows, 1);
}

TEST_F(HomeUIControllerTest, DailyOfferNeedsTheThemeSettledAndAClaimDue) {
  ASSERT_TRUE(BootToHome());
  AttachPopups();
  Run(0.6f);
  struct Case {
    const char* what;
    bool askTheme, claimed;
    int logins;
    bool offered;
  };
  for (Case c : {Case{"due", true, false, 0, true}, Case{"theme question open", false, false, 0, false},
                 Case{"claimed today", true, true, 0, false}, Case{"sixth day", true, false, 6, true},
                 Case{"all seven claimed", true, false, 7, false}}) {
    home()->_isShowDaily = false;
    daily->shows = 0;
    gm()->DataManager->SetIsAskTheme(c.askTheme);
    UserData::Instance->isClaimDailyReward = c.claimed;
    UserData::Instance->dailyLoginCount = c.logins;
    home()->CheckShowDaily(0.5f);
    Run(0.4f);
    EXPECT_EQ(daily->shows, 0) << c.what;  // not before the delay
    Run(0.2f);
    EXPECT_EQ(daily->shows, c.offered ? 1 : 0) << c.what;
  }
}

TEST_F(HomeUIControllerTest, ThemeQuestionIsAskedUntilSettled) {
  BootReturningPlayer();
  PlayerPrefs::SetInt("isAskTheme", 0);
  ASSERT_TRUE(BootToHome());
  AttachPopups();
  Run(0.6f);
  EXPECT_EQ(askTheme->shows, 1);
  EXPECT_EQ(daily->shows, 0);            // not while the question is open
  PlayerPrefs::SetInt("isAskTheme", 2);  // anything but 1 reads as not settled
  home()->CheckShowAskTheme();
  EXPECT_EQ(askTheme->shows, 2);
  PlayerPrefs::SetInt("isAskTheme", 1);
  home()->CheckShowAskTheme();
  EXPECT_EQ(askTheme->shows, 2);
}

TEST_F(HomeUIControllerTest, IsvelIndexMovesHerPortraitOrKeepsTheSceneOrder) {
  ASSERT_TRUE(BootToHome());
  Node* isvel = home()->tranIsvelItem;
  ASSERT_NE(isvel, nullptr);
  EXPECT_EQ(isvel->GetSiblingIndex(), 5);  // as laid out
  PlayerPrefs::SetInt("isvel_index", -1);
  home()->UpdateIsvelItemIndex();
  EXPECT_EQ(isvel->GetSiblingIndex(), 5);
  PlayerPrefs::SetInt("isvel_index", 0);
  home()->UpdateIsvelItemIndex();
  EXPECT_EQ(isvel->GetSiblingIndex(), 0);
  EXPECT_EQ(home()->content->GetChild(1)->GetComponent<HomeItemController>()->faceId,
            0);  // the rest keep order
  PlayerPrefs::SetInt("isvel_index", 3);
  home()->UpdateIsvelItemIndex();
  EXPECT_EQ(isvel->GetSiblingIndex(), 3);
}

TEST_F(HomeUIControllerTest, PortraitsLeavingTheViewportHideAndStopWinking) {
  ASSERT_TRUE(BootToHome());
  HomeItemController* first = home()->content->GetChild(0)->GetComponent<HomeItemController>();
  EXPECT_TRUE(first->itemHolder->activeSelf());
  EXPECT_TRUE(first->mysequence.IsActive());
  // scroll the roster far to the left: the first portraits leave the view
  home()->scroll->SetHorizontalNormalizedPosition(1);
  Run(0.1f);
  EXPECT_FALSE(first->itemHolder->activeSelf());
  EXPECT_FALSE(first->mysequence);
  HomeItemController* selfie =
      home()->content->GetChild(home()->content->childCount() - 1)->GetComponent<HomeItemController>();
  EXPECT_TRUE(selfie->itemHolder->activeSelf());
  home()->scroll->SetHorizontalNormalizedPosition(0);
  Run(0.1f);
  EXPECT_TRUE(first->itemHolder->activeSelf());
  EXPECT_TRUE(first->mysequence.IsActive());
}

TEST_F(HomeUIControllerTest, CornerButtonsSlideOutDuringADragAndComeBackAfter) {
  ASSERT_TRUE(BootToHome());
  Run(1.1f);  // the rest positions are taken 1 s after the screen starts
  Node* dailyBtn = home()->btnDaily->node();
  Node* settingBtn = home()->btnSetting->node();
  const float dailyX = dailyBtn->position().x, settingX = settingBtn->position().x;
  const float slide = 5 * home()->WorldUnitsInCanvasWorld();  // five world units (500 screen pixels)
  EXPECT_NEAR(slide, 5, 1e-4f) << "the canvas lives in world units";
  home()->BeginDragScroll();
  Run(0.35f);
  EXPECT_NEAR(dailyBtn->position().x, dailyX - slide, 0.005f);
  EXPECT_NEAR(settingBtn->position().x, settingX + slide, 0.005f);
  home()->EndDragScroll();
  Run(0.7f);  // they wait 0.75 s
  EXPECT_NEAR(dailyBtn->position().x, dailyX - slide, 0.005f);
  Run(0.4f);
  EXPECT_NEAR(dailyBtn->position().x, dailyX, 0.005f);
  EXPECT_NEAR(settingBtn->position().x, settingX, 0.005f);
}

// The rest places are corner anchors: after the window changes size the buttons come back to their corners
// of the new window, not to where the old window had them.
TEST_F(HomeUIControllerTest, CornerButtonsReturnToTheirCornersAfterAResize) {
  ASSERT_TRUE(BootToHome());
  Run(1.1f);
  RectTransform* daily = RectTransform::Of(home()->btnDaily->node());
  RectTransform* setting = RectTransform::Of(home()->btnSetting->node());
  const Vector2 dailyRest = daily->anchoredPosition(), settingRest = setting->anchoredPosition();
  const float oldSettingX = setting->node()->position().x;
  Screen::SetSize(1440, 1920);  // a wider window: the right corner moves out
  Run(0.1f);
  const float newSettingX = setting->node()->position().x;
  ASSERT_GT(std::fabs(newSettingX - oldSettingX), 0.1f) << "the wider window moved the corner";
  home()->BeginDragScroll();
  Run(0.1f);
  home()->EndDragScroll();
  Run(1.5f);
  EXPECT_NEAR(daily->anchoredPosition().x, dailyRest.x, 0.01f);
  EXPECT_NEAR(setting->anchoredPosition().x, settingRest.x, 0.01f);
  EXPECT_NEAR(setting->node()->position().x, newSettingX, 0.005f);
}

TEST_F(HomeUIControllerTest, DragEndedDuringTheSlideOutWaitsForIt) {
  ASSERT_TRUE(BootToHome());
  Run(1.1f);  // positions are world units: the canvas is drawn by the salon camera
  Node* dailyBtn = home()->btnDaily->node();
  const float dailyX = dailyBtn->position().x;
  home()->BeginDragScroll();
  Run(0.1f);
  home()->EndDragScroll();
  Run(0.3f);  // the slide out finished; the wait before the return runs
  EXPECT_NEAR(dailyBtn->position().x, dailyX - 5, 0.005f);
  home()->BeginDragScroll();  // a new drag takes over before they return
  Run(1.5f);
  EXPECT_NEAR(dailyBtn->position().x, dailyX - 5, 0.005f);
  home()->EndDragScroll();
  Run(1.2f);
  EXPECT_NEAR(dailyBtn->position().x, dailyX, 0.005f);
}

TEST_F(HomeUIControllerTest, HideHomeUIZoomsButtonsAndPortraitsAway) {
  ASSERT_TRUE(BootToHome());
  home()->HideHomeUI();
  Run(0.3f);
  EXPECT_NEAR(home()->btnSetting->node()->localScale().x, 0, 1e-4f);
  for (HomeItemController* item : home()->itemHomeList) EXPECT_NEAR(item->node()->localScale().x, 0, 1e-4f);
  home()->Init();
  Run(0.4f);
  EXPECT_NEAR(home()->btnSetting->node()->localScale().x, 1, 1e-4f);
}

TEST_F(HomeUIControllerTest, CornerButtonsAskForPopupsThatArriveLater) {
  ASSERT_TRUE(BootToHome());
  home()->OnClickSetting();
  EXPECT_TRUE(gm()->uiController->popupSetting->node()->activeSelf());  // the settings popup is in
  home()->camNode = nullptr;                                            // a layout without the camera view
  home()->OnClickBtnCamera();
  EXPECT_TRUE(Logged("The selfie camera is not in the game yet"));
  EXPECT_TRUE(home()->btnSetting->node()->activeSelf());  // nothing was hidden for a camera that is not there
  EXPECT_TRUE(home()->btnDaily->node()->activeSelf());
}

}  // namespace

namespace {

class HomeRosterSwipeTest : public HomeUIControllerTest {};

TEST_F(HomeRosterSwipeTest, TheHintHidesAfterTheFirstSwipe) {
  ASSERT_TRUE(BootToHome());
  ASSERT_NE(home()->hint, nullptr);
  EXPECT_FALSE(home()->snapToCard) << "the two-row roster scrolls freely";
  EXPECT_TRUE(home()->hint->activeInHierarchy());
  home()->BeginDragScroll();
  Run(0.1f);
  EXPECT_TRUE(home()->hint->activeInHierarchy()) << "still there while the first swipe goes on";
  home()->EndDragScroll();
  Run(0.1f);
  EXPECT_FALSE(home()->hint->activeInHierarchy());
}

TEST_F(HomeRosterSwipeTest, TheClassicCarouselComesToRestOnACard) {
  served["home_new"] = "0";
  ASSERT_TRUE(BootToHome());
  ASSERT_TRUE(home()->snapToCard);
  ScrollRect* scroll = home()->scroll;
  RectTransform* view = scroll->viewport();
  for (float start : {0.37f, 0.52f, 0.9f}) {
    scroll->SetHorizontalNormalizedPosition(start);
    Run(0.05f);
    home()->EndDragScroll();
    Run(HomeUIController::kSnapSeconds + 0.1f);
    const float middle = view->node()->position().x;
    float nearest = 1e9f;
    for (HomeItemController* item : home()->itemHomeList)
      nearest = std::min(nearest, std::fabs(item->node()->position().x - middle));
    const float cardWidth = RectTransform::Of(home()->itemHomeList.front()->node())->rect().width *
                            home()->itemHomeList.front()->node()->lossyScale().x;
    EXPECT_LT(nearest, cardWidth * 0.01f) << "from " << start;
  }
}

}  // namespace
