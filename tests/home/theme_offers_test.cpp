// The two popups that lead to a theme, in the real game: the question put
// to a returning player on the home screen (either answer settles it), and
// the Halloween offer made as a visit from the roster starts, under its
// conditions.
#include "app/game_boot_fixture.h"
#include "core/data_manager.h"
#include "gameplay/gameplay_ui_controller.h"
#include "home/popup_ask_theme.h"
#include "home/popup_halloween.h"
#include "home/popup_shop_theme.h"
#include "kit/halloween_offer.h"

using namespace engine;
using Theme = Configs::ThemeType;

namespace {

class ThemeOffersTest : public GameBootTest {
 protected:
  /// A player who has been here before and has not answered the theme question.
  void BootReturningPlayer() {
    PlayerPrefs::SetString("currentVersion", "1.0.0");
    PlayerPrefs::SetInt("isNewUser", 0);
    PlayerPrefs::SetInt("isAskTheme", 0);
    ASSERT_TRUE(BootToHome());
    Run(1);
  }
  static bool Open(Popup* p) { return p && p->node()->activeSelf(); }
  UIController* ui() const { return gm()->uiController; }
};

TEST_F(ThemeOffersTest, DecliningTheQuestionGoesBackToTheDefaultThemeAndSettlesIt) {
  BootReturningPlayer();
  auto* ask = static_cast<PopupAskTheme*>(ui()->poupAskTheme);
  ASSERT_TRUE(Open(ask));
  EXPECT_FALSE(Open(ui()->popupDaily));  // the daily reward waits for the answer
  ask->OnClickNoThank();
  EXPECT_EQ(DataManager::Get().ThemeType(), static_cast<int>(Theme::DEFAULT));
  EXPECT_FALSE(DataManager::Get().IsAskTheme());  // settled when the popup reaches the settings button
  Run(0.7f);
  EXPECT_FALSE(Open(ask));
  EXPECT_TRUE(DataManager::Get().IsAskTheme());
  EXPECT_EQ(EventCount("ev_popup_xmas_deny"), 1);
  EXPECT_EQ(EventCount("ev_popup_xmas_accept"), 0);
}

TEST_F(ThemeOffersTest, KeepingTheLookSettlesTheQuestionTooAndANewPlayerIsNeverAsked) {
  BootReturningPlayer();
  auto* ask = static_cast<PopupAskTheme*>(ui()->poupAskTheme);
  ASSERT_TRUE(Open(ask));
  ask->OnClickClose();
  ask->OnClickClose();  // a second tap while it flies counts for nothing
  Run(0.7f);
  EXPECT_FALSE(Open(ask));
  EXPECT_EQ(DataManager::Get().ThemeType(), static_cast<int>(Theme::CHRISTMAS));
  EXPECT_TRUE(DataManager::Get().IsAskTheme());
  EXPECT_EQ(EventCount("ev_popup_xmas_accept"), 1);
  // the next start does not ask again
  Restart();
  ASSERT_TRUE(BootToHome());
  Run(1);
  EXPECT_FALSE(Open(ui()->poupAskTheme));
}

TEST(HalloweenOfferRule, EveryConditionMustHold) {
  const HalloweenOffer::State all{true, true, 0, false, true};
  const struct {
    const char* name;
    HalloweenOffer::State s;
    bool offered;
  } cases[] = {
      {"all hold", all, true},
      {"closed twice before", {true, true, 2, false, true}, true},
      {"closed three times", {true, true, 3, false, true}, false},
      {"switched off remotely", {false, true, 0, false, true}, false},
      {"already unlocked", {true, false, 0, false, true}, false},
      {"already offered in this run", {true, true, 0, true, true}, false},
      {"tool tutorial not over", {true, true, 0, false, false}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(HalloweenOffer::ShouldOffer(c.s), c.offered) << c.name;
}

TEST_F(ThemeOffersTest, TheHalloweenOfferComesOnceARunUntilClosedThreeTimes) {
  PlayerPrefs::SetInt("IsDoneTutItem", 1);
  served["auto_show_popup_halloween"] = "true";
  ASSERT_TRUE(BootToHome());
  Run(0.5f);
  auto* offer = static_cast<PopupHalloween*>(ui()->popupHalloween);
  ASSERT_NE(offer, nullptr);
  // a visit from the roster: the offer a second after the customer arrives
  home()->StartVisit(1, true);
  Run(1.5f);
  EXPECT_FALSE(Open(offer));
  Run(0.4f);
  ASSERT_TRUE(Open(offer));
  Run(0.6f);  // taps count once it has opened
  offer->OnClickClose();
  Run(0.7f);
  EXPECT_FALSE(Open(offer));
  EXPECT_EQ(DataManager::Get().CountShowPopupHalloween(), 1);
  EXPECT_EQ(EventCount("ev_btn_x_popup_halloween"), 1);
  // not again in this run
  GamePlayUIController* gameplay = gm()->gamePlayUI;
  gameplay->ShowPopupHalloween();
  EXPECT_FALSE(Open(offer));
  // a later run, closed twice before: offered; "Unlock now" leads to the shop
  const struct {
    int closes;
    bool offered;
  } runs[] = {{2, true}, {3, false}};
  for (const auto& r : runs) {
    SCOPED_TRACE(std::to_string(r.closes) + " closes");
    gameplay->_isShowPopupHalloween = false;  // as a new run of the app
    DataManager::Get().SetCountShowPopupHalloween(r.closes);
    gameplay->ShowPopupHalloween();
    Run(0.5f);
    EXPECT_EQ(Open(offer), r.offered);
    if (!Open(offer)) continue;
    Run(0.3f);
    offer->OnClickUnlockNow();
    Run(1.2f);
    EXPECT_FALSE(Open(offer));
    EXPECT_TRUE(Open(ui()->popupShopTheme));
    EXPECT_EQ(EventCount("ev_btn_unlock_popup_halloween"), 1);
    static_cast<PopupShopTheme*>(ui()->popupShopTheme)->OnClickClose();
    Run(0.7f);
  }
}

}  // namespace
