/*
 * Gives typed access to the preference store: a getter reads its key on each call and keeps no
 * copy, so a value just set is what the next read returns. The setters write without checks; range
 * checking of the theme happens on reading, and hearts have AddHeart to tell listeners of a
 * change. Start fills the four decoration records, and the background one depends on the stored
 * theme.
 */
#include "core/data_manager.h"

#include <string>

#include "core/configs.h"
#include "core/game_events.h"
#include "engine/bus/message_bus.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/player_prefs.h"

DataManager& DataManager::Get() {
  static auto& data = *new DataManager();  // never freed: read by scenes unloaded at exit
  return data;
}

using engine::PlayerPrefs;

namespace {
int GetI(const char* k, int d) {
  return PlayerPrefs::GetInt(k, d);
}
void SetI(const char* k, int v) {
  PlayerPrefs::SetInt(k, v);
}
// The default counts only when the key is absent. A stored number other than 1 reads as false,
// even where the default is true.
bool GetB(const char* k, bool d) {
  return PlayerPrefs::GetInt(k, d ? 1 : 0) == 1;
}
void SetB(const char* k, bool v) {
  PlayerPrefs::SetInt(k, v ? 1 : 0);
}
}  // namespace

int DataManager::TotalHeart() const {
  return GetI("TotalHeart", 0);
}
// Publishes nothing; a change that listeners should notice goes through AddHeart.
void DataManager::SetTotalHeart(int v) {
  SetI("TotalHeart", v);
}

// The sum is not clamped: 3 hearts and an amount of -5 store -2, so a caller that spends hearts
// must check the balance first. The event carries no value and goes out after the write, so a
// handler that reads TotalHeart gets the new total.
void DataManager::AddHeart(int amount) {
  SetTotalHeart(TotalHeart() + amount);
  engine::MessageBus::Default().Publish(ChangeHeartValueEvent{});
}

int DataManager::ThemeType() const {
  // An absent key reads as 1, CHRISTMAS, while a number outside 0-3 falls back to 0, DEFAULT. The
  // stored number is not corrected, so a stored 7 logs the warning on each call.
  const int t = GetI("themeType", 1);
  if (t >= 0 && t <= static_cast<int>(Configs::ThemeType::RED_SANTA)) return t;
  // a value no theme has (an edited or damaged store) reads as the default look, never as a missing set
  engine::Debug::LogWarning("Stored theme " + std::to_string(t) + " is not a theme; using the default theme");
  return static_cast<int>(Configs::ThemeType::DEFAULT);
}
void DataManager::SetThemeType(int v) {
  SetI("themeType", v);
}
std::string DataManager::CurrentVersion() const {
  return PlayerPrefs::GetString("currentVersion", "");
}
void DataManager::SetCurrentVersion(const std::string& v) {
  PlayerPrefs::SetString("currentVersion", v);
}
int DataManager::IsDoneItemTut() const {
  // The key is spelled differently from the method. It must stay as it is, or progress saved under
  // it would no longer be found.
  return GetI("IsDoneTutItem", 0);
}
void DataManager::SetIsDoneItemTut(int v) {
  SetI("IsDoneTutItem", v);
}
int DataManager::IsDoneAccessoryTut() const {
  return GetI("IsDoneAccessoryTut", 0);
}
void DataManager::SetIsDoneAccessoryTut(int v) {
  SetI("IsDoneAccessoryTut", v);
}
int DataManager::TotalLevelPassed() const {
  return GetI("TotalLevelPassed", 0);
}
void DataManager::SetTotalLevelPassed(int v) {
  SetI("TotalLevelPassed", v);
}
int DataManager::IsDoneShowRating() const {
  return GetI("IsDoneShowRating", 0);
}
void DataManager::SetIsDoneShowRating(int v) {
  SetI("IsDoneShowRating", v);
}
bool DataManager::IsAskTheme() const {
  return GetB("isAskTheme", false);
}
void DataManager::SetIsAskTheme(bool v) {
  SetB("isAskTheme", v);
}
bool DataManager::IsUnlockHalloweenTheme() const {
  return GetB("isUnlockHalloweenTheme", false);
}
void DataManager::SetIsUnlockHalloweenTheme(bool v) {
  SetB("isUnlockHalloweenTheme", v);
}
int DataManager::CountShowPopupHalloween() const {
  return GetI("CountShowPopupHalloween", 0);
}
// Replaces the count rather than adding to it, so a caller counts up by passing the old value plus
// one.
void DataManager::SetCountShowPopupHalloween(int v) {
  SetI("CountShowPopupHalloween", v);
}
int DataManager::CountWatchAdsRewardUnlockHalloween() const {
  return GetI("CountWatchAdsRewardUnlockHalloween", 0);
}
void DataManager::SetCountWatchAdsRewardUnlockHalloween(int v) {
  SetI("CountWatchAdsRewardUnlockHalloween", v);
}
bool DataManager::IsDoneFirstCapture() const {
  return GetB("IsDoneFirstCapture", false);
}
void DataManager::SetIsDoneFirstCapture(bool v) {
  SetB("IsDoneFirstCapture", v);
}
float DataManager::AccumulateRevenue() const {
  return PlayerPrefs::GetFloat("accumulateRevenue", 0.f);
}
void DataManager::SetAccumulateRevenue(float v) {
  PlayerPrefs::SetFloat("accumulateRevenue", v);
}
bool DataManager::IsNewUser() const {
  // Defaults to true, so a profile without this key counts as new until false is stored.
  return GetB("isNewUser", true);
}
void DataManager::SetIsNewUser(bool v) {
  SetB("isNewUser", v);
}

// Each load replaces what its record holds in memory. The four use separate keys, so their order
// does not matter.
void DataManager::Start() {
  LoadBackgroundData();
  LoadTableData();
  LoadChairData();
  LoadToolData();
}
void DataManager::LoadBackgroundData() {
  // The theme number serves as the background id in use when no readable record is stored; with
  // neither theme nor record stored, that is 1.
  BackgroundDataManager.Load(SaveName::BackgroundDataSaveName, ThemeType());
}
void DataManager::LoadTableData() {
  TableDataManager.Load(SaveName::TableDataSaveName, 0);
}
void DataManager::LoadChairData() {
  ChairDataManager.Load(SaveName::ChairDataSaveName, 0);
}
void DataManager::LoadToolData() {
  ToolDataManager.Load(SaveName::ToolDataSaveName, 0);
}
