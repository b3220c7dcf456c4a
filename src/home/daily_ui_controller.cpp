#include "home/daily_ui_controller.h"

#include <algorithm>
#include <string>

#include "core/configs.h"
#include "core/data_manager.h"
#include "core/user_data.h"
#include "engine/platform/debug_log.h"
#include "engine/scene/node.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tween_handle.h"
#include "engine/time/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/item_daily_controller.h"
#include "kit/audio_manager.h"
#include "services/sdk_manager.h"

using namespace engine;
using CorvaneSDK::SDKManager;

namespace {
// The clothes held back for day 6 (element 1) and day 7 (element 0) in a new profile.
const std::vector<int> kDefaultClothes = {12, 8};
constexpr float kTickFrom = 2;
constexpr float kTickTime = 0.5f;

void PlaySound(const char* name) {
  AudioManager::PlayIfRunning(name);
}
}  // namespace

int DailyUIController::ClaimsMade(int storedCount) {
  return std::clamp(storedCount, 0, kDays);
}

int* DailyUIController::DailyValueOf(UserData& p, int day) {
  switch (day) {
    case 0:
      return &p.dailyNecklaceId;
    case 1:
      return &p.dailyGlassesId;
    case 2:
      return &p.dailyEarringId;
    case 3:
      return &p.dailyHatId;
    case 4:
      return &p.dailyBackground;
    case 5:
    case 6:
      // a damaged or hand-edited profile may hold fewer than two: the missing ones are the defaults
      while (p.dailyClothesIds.size() < kDefaultClothes.size())
        p.dailyClothesIds.push_back(kDefaultClothes[p.dailyClothesIds.size()]);
      return &p.dailyClothesIds[day == 5 ? 1 : 0];
    default:
      return nullptr;
  }
}

std::array<DailyUIController::SpritePair, 2> DailyUIController::PairsForStoredTheme() const {
  ::DataManager data;  // the preference properties; it holds no state of its own
  switch (static_cast<Configs::ThemeType>(data.ThemeType())) {
    case Configs::ThemeType::DEFAULT:
      return {itemDailySprList, itemDaily2SprList};
    case Configs::ThemeType::HALLOWEEN:
      return {itemDailySprListHalloween, itemDaily2SprListHalloween};
    case Configs::ThemeType::CHRISTMAS:
    case Configs::ThemeType::RED_SANTA:
      break;
  }
  // red Santa wears the Christmas interface, so its cells do too
  return {itemDailySprListChristmas, itemDaily2SprListChristmas};
}

void DailyUIController::Init() {
  UserData* p = UserData::Instance;
  if (!p) {
    Debug::LogWarning("Daily reward popup opened without a profile; nothing to show");
    return;
  }
  const int count = ClaimsMade(p->dailyLoginCount);
  const bool claimPossible = p->CheckNewDay();
  today = count;
  if (btnClaim) btnClaim->node()->SetActive(claimPossible && count < kDays);
  for (ItemDailyController* cell : itemDailyList) {
    if (!cell) continue;
    const int i = cell->id;
    // after today's claim the day just claimed stays highlighted
    cell->Init(i, claimPossible ? i == today : count == i + 1);
  }
}

void DailyUIController::OnClickClaim() {
  UserData* p = UserData::Instance;
  if (!p) return;
  PlaySound("Button");
  SDKManager::AddTrackingEvent("ev_login_reward_claim");
  const int count = ClaimsMade(p->dailyLoginCount);
  UnlockItem(count);
  ShowCompleteCheck(count);
  p->isClaimDailyReward = true;
  p->dailyLoginCount = count + 1;
  p->SaveNewDayToLastDay();
  p->saveData();
}

void DailyUIController::UnlockItem(int day) {
  UserData* p = UserData::Instance;
  if (!p) return;
  if (int* value = DailyValueOf(*p, day)) {
    *value = -1;
    if (onItemUnlocked) onItemUnlocked(day);  // the open bag re-reads the released value
  }
  p->saveData();
}

void DailyUIController::UnlockAllDailyItem() {
  for (int day = 0; day < kDays; ++day) UnlockItem(day);
}

void DailyUIController::ShowCompleteCheck(int index) {
  if (index < 0 || index >= kDays || index >= static_cast<int>(itemDailyList.size())) return;
  ItemDailyController* cell = itemDailyList[index];
  if (!cell || !cell->completeLayer) return;
  PlaySound("LoginReward");
  Node* layer = cell->completeLayer;
  layer->SetActive(true);
  Image* overlay = layer->GetComponent<Image>();
  auto setAlpha = [overlay](float a) {
    if (!overlay) return;
    Color c = overlay->color();
    c.a = a;
    overlay->SetColor(c);
  };
  setAlpha(0);
  if (btnClaim) btnClaim->node()->SetActive(false);
  Node* tick = cell->tick;
  if (!tick) {
    setAlpha(1);
    return;
  }
  tick->SetLocalScale({kTickFrom, kTickFrom, 1});
  // runs on unscaled time, so a paused or slowed game still shows the mark
  Tweens::Sequence(layer)
      .Append(DOScale(tick, 1.0f, kTickTime))
      .AppendCallback([setAlpha] { setAlpha(1); })
      .SetUpdate(true);
}
