// The seven-day login calendar popup. Each day on which the player claims
// releases one item held back in the bags; the calendar moves one step per
// claim (missed days do not matter) and ends after the seventh.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "kit/popup.h"

namespace engine {
class Button;
struct Sprite;
}  // namespace engine

class ItemDailyController;
class UserData;

class DailyUIController : public Popup {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  /// Element 0 for an ordinary day, element 1 for the highlighted one.
  using SpritePair = std::array<SpritePtr, 2>;
  static constexpr int kDays = 7;

  // Set when the popup is built; not owned.
  engine::Button* btnClaim = nullptr;
  std::vector<ItemDailyController*> itemDailyList;
  SpritePair itemDailySprList, itemDaily2SprList;
  SpritePair itemDailySprListChristmas, itemDaily2SprListChristmas;
  SpritePair itemDailySprListHalloween, itemDaily2SprListHalloween;
  int today = 0;
  /// Called after a day's item is released, with the day index, so an open bag can show it unlocked.
  std::function<void(int day)> onItemUnlocked;

  void Init() override;
  void OnClickClaim();
  void UnlockItem(int day);
  void UnlockAllDailyItem();
  void ShowCompleteCheck(int index);

  /// The title-bar pair and the background pair of the stored theme (red Santa wears the Christmas ones).
  std::array<SpritePair, 2> PairsForStoredTheme() const;
  /// Claims made, read from a stored count: below 0 is none, above seven is the whole calendar.
  static int ClaimsMade(int storedCount);
  /// The profile value released on a day index; null for an index outside the calendar. Short clothes
  /// lists are first filled up from the defaults.
  static int* DailyValueOf(UserData& profile, int day);
};
