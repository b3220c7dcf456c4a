/*
 * Decides from a catalogue row and its category's record what a decoration cell shows and what a
 * tap does, and carries out the purchase. StateOf, ActionFor and IsUsable only read. Changes go
 * through SpendHeartToUnlock or UnlockByVideo, which mark the item owned and then call PutInUse,
 * where the choice is recorded and the category's event published. RecordFor picks the record by
 * category for those changes and for CanBuyDecor, so the four categories share one set of rules.
 */
#include "decor/decor_shop.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/game_events.h"
#include "engine/bus/message_bus.h"
#include "kit/audio_manager.h"
#include "services/sdk_manager.h"

using CorvaneSDK::SDKManager;

namespace DecorShop {

namespace {
int PriceOf(const DecorConfigData& row) {
  // A cost of -5 becomes 0; left negative, it would turn AddHeart(-price) into a gain of 5 hearts.
  return std::max(0, row.Cost);
}

void Publish(DecorIndex index, int id) {
  auto& bus = engine::MessageBus::Default();
  switch (index) {
    case DecorIndex::BG:
      bus.Publish(ChangeDecorBackgroundEvent{id});
      break;
    case DecorIndex::TABLE:
      bus.Publish(ChangeDecorTableEvent{id});
      break;
    case DecorIndex::CHAIR:
      bus.Publish(ChangeDecorChairEvent{id});
      break;
    case DecorIndex::TOOL:
      bus.Publish(ChangeDecorToolEvent{id});
      break;
  }
}
}  // namespace

DecorRecord& RecordFor(DataManager& data, DecorIndex index) {
  switch (index) {
    case DecorIndex::BG:
      return data.BackgroundDataManager;
    case DecorIndex::TABLE:
      return data.TableDataManager;
    case DecorIndex::CHAIR:
      return data.ChairDataManager;
    // TOOL lands here, as would any value outside the enum, so every path returns a record.
    default:
      return data.ToolDataManager;
  }
}

bool IsUsable(const DecorConfigData& row, const DecorRecord& record) {
  const auto s = static_cast<ItemStatus>(row.Status);
  // Only these three statuses can lock an item; any other number in the row leaves it usable,
  // which matches the default case of ActionFor.
  const bool priced = s == ItemStatus::Reward || s == ItemStatus::Daily || s == ItemStatus::Coin;
  return !priced || record.IsUnlocked(row.Id) || record.CurrentUseId == row.Id;
}

CellState StateOf(const DecorConfigData& row, const DecorRecord& record) {
  CellState c;
  if (record.CurrentUseId == row.Id) {
    c.tick = true;
  } else if (!record.IsUnlocked(row.Id)) {
    if (row.Status == static_cast<int>(ItemStatus::Coin)) c.bubble = c.heartFace = true;
    if (row.Status == static_cast<int>(ItemStatus::Reward)) c.bubble = c.videoFace = true;
  }
  // Set apart from the branches above, so a new item can show the badge beside its bubble until it
  // is marked clicked, as PutInUse does.
  c.badge = row.IsNew && !record.IsClicked(row.Id);
  return c;
}

TapAction ActionFor(const DecorConfigData& row, const DecorRecord& record) {
  // Comes before the ownership test, so tapping the item in use does not repeat its sound,
  // tracking event and message.
  if (record.CurrentUseId == row.Id) return TapAction::Nothing;
  if (record.IsUnlocked(row.Id)) return TapAction::Use;
  switch (static_cast<ItemStatus>(row.Status)) {
    case ItemStatus::Reward:
      return TapAction::WatchVideo;
    case ItemStatus::Coin:
      return TapAction::SpendHearts;
    case ItemStatus::Daily:
      // A Daily item not yet owned cannot be obtained by a tap, and StateOf gives it no bubble
      // either.
      return TapAction::Nothing;
    default:
      return TapAction::Use;
  }
}

const char* Suffix(DecorIndex index) {
  switch (index) {
    case DecorIndex::BG:
      return "theme";
    case DecorIndex::TABLE:
      return "table";
    case DecorIndex::CHAIR:
      return "chair";
    default:
      return "tool";
  }
}

std::string PreviewSprite(DecorIndex index, int id) {
  const std::string n = std::to_string(id + 1);
  switch (index) {
    case DecorIndex::BG:
      return "DecorLayer/BackgroundPreview/uiBg" + n;
    case DecorIndex::TABLE:
      return "DecorLayer/TablePreview/uiTable" + n;
    case DecorIndex::CHAIR:
      return "DecorLayer/ChairPreview/uiChair" + n;
    default:
      return "DecorLayer/ToolPreview/ToolPreview" + n;
  }
}

std::string SceneSprite(DecorIndex index, int id) {
  const std::string n = std::to_string(id + 1);
  switch (index) {
    case DecorIndex::BG:
      return "DecorLayer/BackgroundPhoto/bgPhotoRoom" + n;
    case DecorIndex::TABLE:
      return "DecorLayer/Table/table" + n;
    case DecorIndex::CHAIR:
      return "DecorLayer/Chair/chair" + n;
    default:
      return "";
  }
}

void PutInUse(DataManager& data, DecorIndex index, int id) {
  if (AudioManager::inst) AudioManager::inst->RandomSoundClickItem();
  SDKManager::AddTrackingEvent(std::string("ev_choose_decor_") + Suffix(index) + "_" + std::to_string(id));
  DecorRecord& record = RecordFor(data, index);
  record.Use(id);
  if (!record.IsClicked(id)) record.SetClicked(id);
  // Published last, so a handler that reads the record finds the new item already in use and
  // marked clicked.
  Publish(index, id);
}

bool SpendHeartToUnlock(DataManager& data, DecorIndex index, const DecorConfigData& row) {
  const int price = PriceOf(row);
  // An exact match is enough: 50 hearts buy an item costing 50. When short, nothing has been
  // changed yet.
  if (data.TotalHeart() < price) return false;
  // owned first: a stop between the two writes must not lose paid hearts
  RecordFor(data, index).SetUnlocked(row.Id);
  data.AddHeart(-price);
  PutInUse(data, index, row.Id);
  return true;
}

void UnlockByVideo(DataManager& data, DecorIndex index, int id) {
  SDKManager::AddTrackingEvent(std::string("ev_ads_decor_") + Suffix(index) + "_" + std::to_string(id));
  RecordFor(data, index).SetUnlocked(id);
  PutInUse(data, index, id);
}

// Stops at the first match. With 50 hearts, an unowned Coin item at 50 counts, while an owned one
// at 10 or a video item does not.
bool CanBuyDecor(DataManager& data, ConfigDataManager& catalogue) {
  const int wallet = data.TotalHeart();
  for (DecorIndex i : {DecorIndex::BG, DecorIndex::TABLE, DecorIndex::CHAIR, DecorIndex::TOOL}) {
    const DecorRecord& record = RecordFor(data, i);
    for (const auto& row : catalogue.For(i).GetDictionary())
      if (row.Status == static_cast<int>(ItemStatus::Coin) && !record.IsUnlocked(row.Id) &&
          PriceOf(row) <= wallet)
        return true;
  }
  return false;
}

}  // namespace DecorShop
