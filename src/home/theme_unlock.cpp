/*
 * Decides when the Halloween theme opens, with the watched count and the unlocked flag both kept
 * in DataManager, and supplies the progress text and event name for a theme.
 */
#include "home/theme_unlock.h"

#include "core/data_manager.h"

namespace ThemeUnlock {

bool IsLocked(const DataManager& data, Configs::ThemeType theme) {
  return theme == Configs::ThemeType::HALLOWEEN && !data.IsUnlockHalloweenTheme();
}

bool ApplyNeeded(DataManager& data, int needed) {
  // Once set, the flag stays set even if the needed number rises later.
  if (!data.IsUnlockHalloweenTheme() && (needed <= 0 || data.CountWatchAdsRewardUnlockHalloween() >= needed))
    data.SetIsUnlockHalloweenTheme(true);
  return data.IsUnlockHalloweenTheme();
}

bool CountWatchedVideo(DataManager& data, int needed) {
  // Counted before the check, so the video just watched is included: with 1 stored and 2 needed,
  // this call unlocks.
  data.SetCountWatchAdsRewardUnlockHalloween(data.CountWatchAdsRewardUnlockHalloween() + 1);
  return ApplyNeeded(data, needed);
}

std::string WatchText(int watched, int needed) {
  return "Watch " + std::to_string(watched) + "/" + std::to_string(needed);
}

const char* UseEvent(Configs::ThemeType theme) {
  switch (theme) {
    case Configs::ThemeType::CHRISTMAS:
      return "ev_use_theme_christmas";
    case Configs::ThemeType::HALLOWEEN:
      return "ev_use_theme_halloween";
    case Configs::ThemeType::RED_SANTA:
      return "ev_use_theme_santa";
    default:
      return "ev_use_theme_default";
  }
}

}  // namespace ThemeUnlock
