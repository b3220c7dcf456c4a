// The theme shop in the real game: the Halloween card locked until the
// remote number of videos has been watched (at once when the number is 0 or
// less, or already reached), Use hidden and refused while locked, videos
// counted only when watched to the end, and Use as the only way in.
#include "app/game_boot_fixture.h"
#include "core/data_manager.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/item_shop_theme.h"
#include "home/popup_shop_theme.h"

using namespace engine;
using Theme = Configs::ThemeType;

namespace {

class ThemeShopTest : public GameBootTest {
 protected:
  void SetUp() override {
    GameBootTest::SetUp();
    SetBuildSettingsJson({{"rewardedAdUnits", {"U"}}});
    ASSERT_TRUE(BootToHome());
    Run(0.5f);
    shop = static_cast<PopupShopTheme*>(gm()->uiController->popupShopTheme);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->itemShopThemes.size(), 4u);
    halloween = shop->itemShopThemes[2];
    ASSERT_EQ(halloween->themeType, Theme::HALLOWEEN);
  }
  void Open(int needed) {
    PlayerPrefs::SetInt("num_ads_reward_unlock_halloween", needed);
    gm()->uiController->ShowPopupShopTheme();
    Run(0.7f);
  }
  static bool Shown(Button* b) { return b && b->node()->activeSelf(); }
  /// The mediation started, with a video ready on its one unit.
  void VideoReady() {
    if (!mediation->notices.loaded) {
      mediation->DeliverStarted();
      Frames(2);
    }
    mediation->DeliverLoaded("U");
    Frames(1);
  }
  void WatchVideo(bool toTheEnd) {
    VideoReady();
    halloween->OnClickWatchAds();
    Frames(1);
    mediation->DeliverDisplayed("U");
    if (toTheEnd) mediation->DeliverReward("U");
    mediation->DeliverHidden("U");
    Frames(2);
  }
  PopupShopTheme* shop = nullptr;
  ItemShopTheme* halloween = nullptr;
};

TEST_F(ThemeShopTest, TheHalloweenCardIsLockedUntilTheVideosNeededAreWatched) {
  const struct {
    int needed, watched;
    bool unlocked;
    const char* text;
  } cases[] = {
      {2, 0, false, "Watch 0/2"},
      {3, 1, false, "Watch 1/3"},
      {0, 0, true, "Watch 0/0"},
      {-1, 0, true, "Watch 0/-1"},
      {2, 2, true, "Watch 2/2"},  // the number was lowered to what the player
                                  // had watched already
      {2, 5, true, "Watch 5/2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.needed) + " needed, " + std::to_string(c.watched) + " watched");
    DataManager& data = DataManager::Get();
    data.SetIsUnlockHalloweenTheme(false);
    data.SetCountWatchAdsRewardUnlockHalloween(c.watched);
    data.SetThemeType(static_cast<int>(Theme::CHRISTMAS));
    Open(c.needed);
    EXPECT_EQ(data.IsUnlockHalloweenTheme(), c.unlocked);
    EXPECT_EQ(Shown(halloween->btnWatchAds), !c.unlocked);
    EXPECT_EQ(Shown(halloween->btnUse), c.unlocked);
    EXPECT_FALSE(Shown(halloween->btnUsing));
    EXPECT_EQ(halloween->txtNumAdsNeedWatch->text(), c.text);
    // the theme in use reads "Using"; the others offer "Use" and never a video
    for (ItemShopTheme* item : shop->itemShopThemes) {
      if (item == halloween) continue;
      const bool inUse = item->themeType == Theme::CHRISTMAS;
      EXPECT_EQ(Shown(item->btnUsing), inUse);
      EXPECT_EQ(Shown(item->btnUse), !inUse);
      EXPECT_EQ(item->btnWatchAds, nullptr);
    }
    // a locked theme is refused even if its button were pressed
    halloween->OnClickUse();
    EXPECT_EQ(data.ThemeType(), static_cast<int>(c.unlocked ? Theme::HALLOWEEN : Theme::CHRISTMAS));
    EXPECT_EQ(Logged("The Halloween theme is still locked"), !c.unlocked);
    Run(0.7f);
    EXPECT_EQ(shop->node()->activeSelf(), !c.unlocked);  // Use shuts the shop; a refusal leaves it open
    if (shop->node()->activeSelf()) {
      shop->OnClickClose();
      Run(0.7f);
    }
    Debug::BeginCapture();
  }
}

TEST_F(ThemeShopTest, TwoWatchedVideosUnlockHalloweenAndOnlyUseSwitchesToIt) {
  Open(2);
  EXPECT_EQ(halloween->txtNumAdsNeedWatch->text(), "Watch 0/2");
  WatchVideo(false);  // closed before the reward: nothing counts
  EXPECT_EQ(DataManager::Get().CountWatchAdsRewardUnlockHalloween(), 0);
  WatchVideo(true);
  EXPECT_EQ(halloween->txtNumAdsNeedWatch->text(), "Watch 1/2");
  EXPECT_TRUE(Shown(halloween->btnWatchAds));
  EXPECT_FALSE(DataManager::Get().IsUnlockHalloweenTheme());
  WatchVideo(true);
  EXPECT_TRUE(DataManager::Get().IsUnlockHalloweenTheme());
  EXPECT_FALSE(Shown(halloween->btnWatchAds));
  EXPECT_TRUE(Shown(halloween->btnUse));
  EXPECT_EQ(DataManager::Get().ThemeType(), static_cast<int>(Theme::CHRISTMAS));  // not until Use
  EXPECT_EQ(EventCount("ev_watch_ads_theme_halloween_test2"), 3);
  halloween->OnClickUse();
  EXPECT_EQ(DataManager::Get().ThemeType(), static_cast<int>(Theme::HALLOWEEN));
  EXPECT_EQ(EventCount("ev_use_theme_halloween"), 1);
  EXPECT_EQ(EventCount("ev_use_theme_halloween_test0"), 0);
  EXPECT_TRUE(gm()->leafEffect->activeSelf());
  Run(0.7f);
  EXPECT_FALSE(shop->node()->activeSelf());
}

TEST_F(ThemeShopTest, WithNoVideosNeededHalloweenIsOpenAndItsUseSendsBothEvents) {
  Open(0);
  ASSERT_TRUE(Shown(halloween->btnUse));
  halloween->OnClickUse();
  EXPECT_EQ(EventCount("ev_use_theme_halloween"), 1);
  EXPECT_EQ(EventCount("ev_use_theme_halloween_test0"), 1);
  Run(0.7f);
  const struct {
    int card;
    Theme theme;
    const char* event;
  } uses[] = {{0, Theme::DEFAULT, "ev_use_theme_default"},
              {1, Theme::CHRISTMAS, "ev_use_theme_christmas"},
              {3, Theme::RED_SANTA, "ev_use_theme_santa"}};
  for (const auto& u : uses) {
    Open(0);
    shop->itemShopThemes[u.card]->OnClickUse();
    EXPECT_EQ(DataManager::Get().ThemeType(), static_cast<int>(u.theme));
    EXPECT_EQ(EventCount(u.event), 1) << u.event;
    Run(0.7f);
  }
}

}  // namespace
