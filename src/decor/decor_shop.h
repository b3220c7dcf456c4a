// The decoration rules shared by the screen's cells and the decoration
// button: what a cell shows, what a tap does, buying with hearts, unlocking
// by video and whether anything is affordable.
#pragma once
#include <string>

#include "core/enums.h"
#include "decor/config_data_manager.h"

class DataManager;
class DecorRecord;

namespace DecorShop {

/// What a cell shows.
struct CellState {
  bool tick = false;       // the item in use
  bool bubble = false;     // still to be obtained
  bool heartFace = false;  // ...with hearts
  bool videoFace = false;  // ...by a video
  bool badge = false;      // "new"
  bool operator==(const CellState&) const = default;
};

/// What a tap on a cell does.
enum class TapAction { Nothing, Use, WatchVideo, SpendHearts };

DecorRecord& RecordFor(DataManager& data, DecorIndex index);
/// Owned, free (Unlock or an unknown status) or in use.
bool IsUsable(const DecorConfigData& row, const DecorRecord& record);
CellState StateOf(const DecorConfigData& row, const DecorRecord& record);
TapAction ActionFor(const DecorConfigData& row, const DecorRecord& record);
/// The analytics word of a category ("theme" for backgrounds).
const char* Suffix(DecorIndex index);
/// The preview sprite of a cell and the scene sprite of a piece, numbered id + 1.
std::string PreviewSprite(DecorIndex index, int id);

/// The scene piece's sprite for an item ("" for tool sets, shown by the picker's tool props).
std::string SceneSprite(DecorIndex index, int id);

/// Puts the item in use: event, record (saved), clicked mark, change message.
void PutInUse(DataManager& data, DecorIndex index, int id);
/// Buys with hearts when the wallet holds the cost (a negative cost counts as 0): the record is saved
/// before the hearts are taken, then the item is put in use. False when the wallet is short.
bool SpendHeartToUnlock(DataManager& data, DecorIndex index, const DecorConfigData& row);
/// After a watched video: event, owned (saved), in use.
void UnlockByVideo(DataManager& data, DecorIndex index, int id);
/// Some Coin item not owned costs no more than the wallet, in any category.
bool CanBuyDecor(DataManager& data, ConfigDataManager& catalogue);

}  // namespace DecorShop
