// The Halloween theme is bought with rewarded videos: a remote number says
// how many, each watched video adds one to a stored count, and the unlock
// is permanent once the count reaches the number (at once when the number
// is 0 or less, so a lowered number never strands a player who watched
// enough already).
#pragma once
#include <string>

#include "core/configs.h"

class DataManager;

namespace ThemeUnlock {

/// True until the Halloween theme is unlocked; the other themes are never locked.
bool IsLocked(const DataManager& data, Configs::ThemeType theme);
/// Unlocks Halloween when `needed` is 0 or less or the stored count already reaches it; true when unlocked.
bool ApplyNeeded(DataManager& data, int needed);
/// One more video watched: the count goes up and Halloween unlocks when it reaches `needed`. True when
/// unlocked.
bool CountWatchedVideo(DataManager& data, int needed);
/// "Watch 1/2": videos watched so far over the number needed.
std::string WatchText(int watched, int needed);
/// The event sent when a theme is put in use.
const char* UseEvent(Configs::ThemeType theme);

}  // namespace ThemeUnlock
