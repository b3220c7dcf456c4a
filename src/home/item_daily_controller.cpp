/*
 * Fills one calendar cell from a day index, the owner's pictures for the stored theme and the
 * profile's claim count.
 */
#include "home/item_daily_controller.h"

#include "core/user_data.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/daily_ui_controller.h"

using namespace engine;

namespace {
// The seventh cell has its own big-gift look in every theme.
constexpr int kOwnLookDay = 6;
}  // namespace

void ItemDailyController::Init(int dayId, bool isToday) {
  id = dayId;
  // Ids start at 0 while titles start at 1, so id 2 reads "Day 3".
  if (title) title->SetText(isToday ? todayText : "Day " + std::to_string(id + 1));
  if (id != kOwnLookDay && owner) {
    const auto pairs = owner->PairsForStoredTheme();
    // Element 1 of each pair is today's picture, element 0 the other days'.
    const int which = isToday ? 1 : 0;
    if (titleBar && pairs[0][which]) titleBar->SetSprite(pairs[0][which]);
    if (bg && pairs[1][which]) bg->SetSprite(pairs[1][which]);
  }
  const UserData* profile = UserData::Instance;
  const int count = profile ? DailyUIController::ClaimsMade(profile->dailyLoginCount) : 0;
  // With 3 claims made, cells 0, 1 and 2 are covered and cell 3 is not.
  if (completeLayer) completeLayer->SetActive(id < count);
}
