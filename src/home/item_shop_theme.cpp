/*
 * Chooses the button a theme card shows and carries out its clicks. Init stores the video
 * requirement, applies it to the saved data, then reads the lock and the theme in use; the click
 * handlers read the lock again. A watched video is added to the saved count, and the open shop
 * then refills its cards through Init.
 */
#include "home/item_shop_theme.h"

#include "core/data_manager.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/popup_shop_theme.h"
#include "home/theme_unlock.h"
#include "kit/audio_manager.h"
#include "kit/game_shell.h"
#include "services/mediation_manager.h"
#include "services/sdk_manager.h"

using namespace engine;
using CorvaneSDK::SDKManager;
using Theme = Configs::ThemeType;

namespace {
void Show(Button* b, bool on) {
  if (b) b->node()->SetActive(on);
}
}  // namespace

void ItemShopTheme::Init(int numAdsNeedWatchUnlockHalloween) {
  _numAdsNeedWatchToUnlockHalloween = numAdsNeedWatchUnlockHalloween;
  DataManager& data = DataManager::Get();
  // Must come before the lock is read: it can unlock the theme, and the buttons below depend on
  // the result.
  ThemeUnlock::ApplyNeeded(data, numAdsNeedWatchUnlockHalloween);
  const bool locked = ThemeUnlock::IsLocked(data, themeType);
  const bool inUse = data.ThemeType() == static_cast<int>(themeType);
  Show(btnUsing, inUse);
  Show(btnUse, !inUse && !locked);
  Show(btnWatchAds, themeType == Theme::HALLOWEEN && locked);
  if (txtNumAdsNeedWatch)
    txtNumAdsNeedWatch->SetText(
        ThemeUnlock::WatchText(data.CountWatchAdsRewardUnlockHalloween(), numAdsNeedWatchUnlockHalloween));
}

void ItemShopTheme::OnClickUse() {
  AudioManager::PlayIfRunning("Button");
  DataManager& data = DataManager::Get();
  if (ThemeUnlock::IsLocked(data, themeType)) {
    Debug::LogWarning("The Halloween theme is still locked: it is unlocked by videos first");
    return;
  }
  if (GameShell* gm = GameShell::instance) gm->ChangeTheme(themeType);
  if (shop) shop->Hide();
  SDKManager::AddTrackingEvent(ThemeUnlock::UseEvent(themeType));
  if (themeType == Theme::HALLOWEEN && _numAdsNeedWatchToUnlockHalloween <= 0)
    SDKManager::AddTrackingEvent("ev_use_theme_halloween_test0");
}

void ItemShopTheme::OnClickWatchAds() {
  AudioManager::PlayIfRunning("Button");
  if (!ThemeUnlock::IsLocked(DataManager::Get(), themeType)) return;
  const int needed = _numAdsNeedWatchToUnlockHalloween;
  // Only 1 to 3 have an event, so 2 sends the name ending in "test2"; other values send none, but
  // the video is still requested.
  if (needed >= 1 && needed <= 3)
    SDKManager::AddTrackingEvent("ev_watch_ads_theme_halloween_test" + std::to_string(needed));
  // the shop may be closed by the time the video ends: the count is kept all the same
  Ref<PopupShopTheme> shopRef(shop);
  // The callback keeps the requirement as it was at the click and does not capture the card
  // itself.
  CorvaneSDK::MediationManager::ShowRewarded([needed, shopRef](bool watched) {
    if (!watched) return;
    ThemeUnlock::CountWatchedVideo(DataManager::Get(), needed);
    if (PopupShopTheme* s = shopRef.Get(); s && s->node()->activeSelf()) s->Init();
  });
}
