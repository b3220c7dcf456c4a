/*
 * Holds the running profile and moves it between memory, the save file and remote settings. At
 * start-up initDataStart publishes the object, loads the stored record and lets LoadFrom repair it
 * field by field, as a file may lack members or hold lists of another length. Saving copies the
 * profile into a PlayerData record and writes it whole. Day changes are judged from a day number
 * in the profile together with a full date in the preferences. Remote lists are parsed before they
 * replace a current one; some methods save at once, others leave that to a later call.
 */
#include "core/user_data.h"

#include <algorithm>
#include <string>

#include "core/configs.h"
#include "core/save_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/json_value.h"
#include "engine/storage/player_prefs.h"
#include "services/cv_data.h"

using engine::Debug;

UserData* UserData::Instance = nullptr;

// Temporaries and copies are destroyed too, such as the one in SetDefaults or def in LoadFrom; the
// comparison keeps them from clearing the pointer to the live profile.
UserData::~UserData() {
  if (Instance == this) Instance = nullptr;
}

// the defaults are the field initialisers; the current profile stays the Instance
void UserData::SetDefaults() {
  *this = UserData();
}

// Position i keeps its stored value and a difference in length is absorbed at the end: with
// default {1, 2, 3}, stored {7} gives {7, 2, 3} and stored {7, 8, 9, 4} gives {7, 8, 9}.
std::vector<int> UserData::SetDataNew(const std::optional<std::vector<int>>& stored,
                                      const std::vector<int>& def) {
  if (!stored) return def;
  if (stored->size() == def.size()) return *stored;
  std::vector<int> out = def;
  for (size_t i = 0; i < out.size() && i < stored->size(); ++i) out[i] = (*stored)[i];
  return out;
}

// Readers index these lists up to the default's length, so a stored list that is shorter (or empty)
// counts as missing and the default rule applies.
template <typename T>
static std::vector<T> OrDefault(const std::optional<std::vector<T>>& stored, const std::vector<T>& def,
                                const char* name) {
  if (!stored) return def;
  if (stored->size() < def.size()) {
    Debug::LogWarning(std::string("Profile list ") + name + " has " + std::to_string(stored->size()) +
                      " entries where " + std::to_string(def.size()) + " are needed; using the default");
    return def;
  }
  return *stored;
}

// The priority list is used up as customers come in, so a short one stays short; ids that are no
// customer are dropped and a longer list is cut to the default's length.
static std::vector<int> PriorityList(const std::optional<std::vector<int>>& stored) {
  // Missing and empty differ here: no stored list brings the default order, while an empty one
  // stays empty, as its customers may all have been used up.
  if (!stored) return Configs::DEFAULT_CHAR_PRIORITY;
  std::vector<int> kept;
  for (int id : *stored) {
    if (Configs::IsCustomerId(id))
      kept.push_back(id);
    else
      Debug::LogWarning("Profile priority list names " + std::to_string(id) +
                        ", which is no customer; dropped");
  }
  if (kept.size() > Configs::DEFAULT_CHAR_PRIORITY.size()) kept.resize(Configs::DEFAULT_CHAR_PRIORITY.size());
  return kept;
}

// Zero stands for not set, which is also what PlayerData holds for an absent id member: a missing
// dailyHatId arrives as 0 and becomes 10.
static int ZeroTo(int v, int def) {
  return v == 0 ? def : v;
}

// Three repair rules apply to lists: OrDefault treats a short list as missing, SetDataNew fills it
// from the default's tail, and PriorityList accepts it short. Counters and switches are copied as
// they are.
void UserData::LoadFrom(const PlayerData& d) {
  const UserData def;
  onSound = d.onSound;
  onMusic = d.onMusic;
  maxPage = ZeroTo(d.maxPage, def.maxPage);
  isUnlockChar0 = OrDefault(d.isUnlockChar0, def.isUnlockChar0, "isUnlockChar0");
  isUnlockChar1 = OrDefault(d.isUnlockChar1, def.isUnlockChar1, "isUnlockChar1");
  isUnlockChar2 = OrDefault(d.isUnlockChar2, def.isUnlockChar2, "isUnlockChar2");
  dailyLoginCount = d.dailyLoginCount;
  lastDayLogin = d.lastDayLogin;
  dailyGlassesId = ZeroTo(d.dailyGlassesId, def.dailyGlassesId);
  dailyNecklaceId = ZeroTo(d.dailyNecklaceId, def.dailyNecklaceId);
  dailyHatId = ZeroTo(d.dailyHatId, def.dailyHatId);
  dailyEarringId = ZeroTo(d.dailyEarringId, def.dailyEarringId);
  countDoneCapture = d.countDoneCapture;
  dailyClothesIds = OrDefault(d.dailyClothesIds, def.dailyClothesIds, "dailyClothesIds");
  glassesLockVideo = SetDataNew(d.glassesLockVideo, Configs::GLASSES_LOCK_VIDEO);
  necklaceLockVideo = SetDataNew(d.necklaceLockVideo, Configs::NECK_LOCK_VIDEO);
  hatLockVideo = SetDataNew(d.hatLockVideo, Configs::HAT_LOCK_VIDEO);
  earringLockVideo = SetDataNew(d.earringLockVideo, Configs::EARRING_LOCK_VIDEO);
  clothesLockVideo = SetDataNew(d.clothesLockVideo, Configs::CLOTHES_LOCK_VIDEO);
  backgroundLockVideo = SetDataNew(d.backgroundLockVideo, Configs::BACKGROUND_LOCK_VIDEO);
  dailyBackground = ZeroTo(d.dailyBackground, def.dailyBackground);
  isShowBackWarning = d.isShowBackWarning;
  isShowCameraWarning = d.isShowCameraWarning;
  isShowReplayWarning = d.isShowReplayWarning;
  isNewHat = SetDataNew(d.isNewHat, Configs::DEFAULT_NEW_HAT);
  isNewGlasses = SetDataNew(d.isNewGlasses, Configs::DEFAULT_NEW_GLASSES);
  isNewNecklace = SetDataNew(d.isNewNecklace, Configs::DEFAULT_NEW_NECK);
  isNewBG = SetDataNew(d.isNewBG, Configs::DEFAULT_NEW_BG);
  isNewEarring = SetDataNew(d.isNewEarring, Configs::DEFAULT_NEW_EARRING);
  isNewCharacter = SetDataNew(d.isNewCharacter, Configs::DEFAULT_NEW_CHAR);
  isNewClothes = SetDataNew(d.isNewClothes, Configs::DEFAULT_NEW_CLOTHES);
  isNewXoan1New = OrDefault(d.isNewXoan1, def.isNewXoan1New, "isNewXoan1");
  isNewXoan2New = OrDefault(d.isNewXoan2, def.isNewXoan2New, "isNewXoan2");
  isNewBoxEarringNew = OrDefault(d.isNewBoxEarring, def.isNewBoxEarringNew, "isNewBoxEarring");
  isOffHand = OrDefault(d.isOffHand, def.isOffHand, "isOffHand");
  isClaimDailyReward = d.isClaimDailyReward;
  firstTimeLoginPerDay = d.firstTimeLoginPerDay;
  lastDayLogin2 = d.lastDayLogin2;
  listCharPriority = PriorityList(d.listCharPriority);
  // Length carries no meaning here, so a stored list is taken whole, even when empty: a remote
  // list can replace it, and ApplyLockTwoNewCharacter can add up to three ids.
  listCharHomeLock = d.listCharHomeLock ? *d.listCharHomeLock : def.listCharHomeLock;
}

// The list members become set optionals, so an emptied list is saved as empty and not as missing.
// A field added to the profile needs a line here and in LoadFrom, or it is back at its default on
// the next run.
PlayerData UserData::ToPlayerData() const {
  PlayerData d;
  d.onSound = onSound;
  d.onMusic = onMusic;
  d.maxPage = maxPage;
  d.isUnlockChar0 = isUnlockChar0;
  d.isUnlockChar1 = isUnlockChar1;
  d.isUnlockChar2 = isUnlockChar2;
  d.dailyLoginCount = dailyLoginCount;
  d.isClaimDailyReward = isClaimDailyReward;
  d.lastDayLogin = lastDayLogin;
  d.dailyGlassesId = dailyGlassesId;
  d.dailyNecklaceId = dailyNecklaceId;
  d.dailyHatId = dailyHatId;
  d.dailyEarringId = dailyEarringId;
  d.countDoneCapture = countDoneCapture;
  d.dailyClothesIds = dailyClothesIds;
  d.glassesLockVideo = glassesLockVideo;
  d.necklaceLockVideo = necklaceLockVideo;
  d.hatLockVideo = hatLockVideo;
  d.clothesLockVideo = clothesLockVideo;
  d.earringLockVideo = earringLockVideo;
  d.dailyBackground = dailyBackground;
  d.backgroundLockVideo = backgroundLockVideo;
  d.isShowBackWarning = isShowBackWarning;
  d.isShowCameraWarning = isShowCameraWarning;
  d.isShowReplayWarning = isShowReplayWarning;
  d.isNewHat = isNewHat;
  d.isNewGlasses = isNewGlasses;
  d.isNewNecklace = isNewNecklace;
  d.isNewBG = isNewBG;
  d.isNewEarring = isNewEarring;
  d.isNewCharacter = isNewCharacter;
  d.isNewClothes = isNewClothes;
  d.isNewXoan1 = isNewXoan1New;
  d.isNewXoan2 = isNewXoan2New;
  d.isNewBoxEarring = isNewBoxEarringNew;
  d.isOffHand = isOffHand;
  d.firstTimeLoginPerDay = firstTimeLoginPerDay;
  d.lastDayLogin2 = lastDayLogin2;
  d.listCharPriority = listCharPriority;
  d.listCharHomeLock = listCharHomeLock;
  return d;
}

void UserData::initDataStart() {
  // Set before the load, so the profile is reachable whichever branch follows; SetDefaults assigns
  // into this same object and leaves the pointer valid.
  Instance = this;
  auto stored = SaveSystem::loadPlayer();
  if (!stored) {
    SetDefaults();
    return;
  }
  LoadFrom(*stored);
}

void UserData::saveData() const {
  SaveSystem::savePlayer(ToPlayerData());
}

namespace {
// The profile keeps only a day of the month (its format is fixed), so 5 March and 5 April would read as one
// day; the full date goes into the preferences beside it and is compared whenever it is there.
constexpr const char* kLastClaimDateKey = "lastDayLoginDate";
constexpr const char* kLastResetDateKey = "lastDayLogin2Date";

std::string DateKey(const engine::DateTime& d) {
  return d.Format("yyyyMMdd");
}

// The stored full date decides when there is one; storedDay is the fallback for profiles without
// it. In that case a new profile's 0 equals no day of the month, so its first check reports a new
// day.
bool IsOtherDay(const engine::DateTime& today, int storedDay, const char* dateKey) {
  const std::string date = engine::PlayerPrefs::GetString(dateKey, "");
  if (!date.empty()) return date != DateKey(today);
  return today.day != storedDay;
}

// Writes both forms together so they describe the same day; storedDay reaches the file with the
// next saveData.
void StoreDay(const engine::DateTime& today, int& storedDay, const char* dateKey) {
  storedDay = today.day;
  engine::PlayerPrefs::SetString(dateKey, DateKey(today));
}
}  // namespace

bool UserData::CheckNewDay() const {
  return IsOtherDay(engine::Clock::Now(), lastDayLogin, kLastClaimDateKey);
}

void UserData::SaveNewDayToLastDay() {
  StoreDay(engine::Clock::Now(), lastDayLogin, kLastClaimDateKey);
}

void UserData::ResetDataNewDay() {
  // The clock is read once, so the test and the stored day agree even if midnight passes in
  // between.
  const engine::DateTime today = engine::Clock::Now();
  if (!IsOtherDay(today, lastDayLogin2, kLastResetDateKey)) return;
  // Storing the day makes a second call on the same day return early, so a reward claimed since
  // then stays claimed.
  StoreDay(today, lastDayLogin2, kLastResetDateKey);
  isClaimDailyReward = false;
  firstTimeLoginPerDay = true;
  saveData();
}

// The pointer leads into this profile, so edits through it change the live list, and it must not
// outlive the object.
std::vector<int>* UserData::GetDataAccNew(int type) {
  switch (static_cast<ACCESSORIES_TYPE>(type)) {
    case ACCESSORIES_TYPE::glasses:
      return &isNewGlasses;
    case ACCESSORIES_TYPE::necklace:
      return &isNewNecklace;
    case ACCESSORIES_TYPE::hat:
      return &isNewHat;
    case ACCESSORIES_TYPE::clothes:
      return &isNewClothes;
    case ACCESSORIES_TYPE::earring:
      return &isNewEarring;
  }
  return nullptr;
}

void UserData::ResetVideoRewardData() {
  if (CorvaneSDK::CV_Data::GetBoolData("permanent_reward")) return;
  // This changes memory alone; the restored defaults reach the file with the next saveData.
  glassesLockVideo = Configs::GLASSES_LOCK_VIDEO;
  necklaceLockVideo = Configs::NECK_LOCK_VIDEO;
  hatLockVideo = Configs::HAT_LOCK_VIDEO;
  earringLockVideo = Configs::EARRING_LOCK_VIDEO;
  clothesLockVideo = Configs::CLOTHES_LOCK_VIDEO;
  backgroundLockVideo = Configs::BACKGROUND_LOCK_VIDEO;
}

// A remote list is an object with one integer-array member; anything else leaves the list as it was.
static std::optional<std::vector<int>> ParseIdList(const std::string& json, const char* member,
                                                   const char* var) {
  const engine::JsonValue list = engine::JsonValue::Parse(json).Find(member);
  if (!list.IsArray()) {
    Debug::LogWarning(std::string("Remote value ") + var + " is not an object with an integer list " +
                      member + "; keeping the current list");
    return std::nullopt;
  }
  std::vector<int> out;
  for (const engine::JsonValue& v : list.Elements()) {
    // One bad entry rejects the whole list: [1, "x", 3] yields nothing, not {1, 3}, so a half-read
    // list does not replace the current one.
    if (!v.IsInteger()) {
      Debug::LogWarning(std::string("Remote value ") + var +
                        " holds a non-integer entry; keeping the current list");
      return std::nullopt;
    }
    out.push_back(v.GetInt());
  }
  return out;
}

void UserData::ApplyCharPriorityJson(const std::optional<std::string>& json) {
  if (!json || json->empty()) return;
  auto ids = ParseIdList(*json, "listCharacterPriority", "random_priority");
  if (!ids) return;
  // Unlike a malformed list, an unknown id costs just itself; the others keep their order.
  std::vector<int> kept;
  for (int id : *ids) {
    if (Configs::IsCustomerId(id))
      kept.push_back(id);
    else
      Debug::LogWarning("random_priority names " + std::to_string(id) + ", which is no customer; dropped");
  }
  listCharPriority = kept;
  saveData();
}

void UserData::ApplyCharLockJson(const std::optional<std::string>& json, bool isNewUser) {
  // A returning user keeps the stored list, in which negative ids may already mark released
  // customers.
  if (!json || json->empty() || !isNewUser) return;
  auto ids = ParseIdList(*json, "listCharacterLock", "list_character_home_lock_ads_video");
  if (!ids) return;
  listCharHomeLock = *ids;
  saveData();
}

void UserData::ApplyLockTwoNewCharacter(bool lock) {
  if (!lock) return;
  for (int id : {17, 18, 19}) {
    // An id counts as known in either sign, so a released customer is not locked again: {17, -18}
    // becomes {17, -18, 19}.
    bool known = std::find(listCharHomeLock.begin(), listCharHomeLock.end(), id) != listCharHomeLock.end() ||
                 std::find(listCharHomeLock.begin(), listCharHomeLock.end(), -id) != listCharHomeLock.end();
    if (!known) listCharHomeLock.push_back(id);
  }
}

void UserData::LoadCharPriorityData() {
  ApplyCharPriorityJson(CorvaneSDK::CV_Data::GetJsonData("random_priority"));
}

void UserData::LoadCharLockAtHome(bool isNewUser) {
  ApplyCharLockJson(CorvaneSDK::CV_Data::GetJsonData("list_character_home_lock_ads_video"), isNewUser);
}

void UserData::LockTwoNewCharacter() {
  ApplyLockTwoNewCharacter(CorvaneSDK::CV_Data::GetBoolData("lock_ads_new_character"));
}
