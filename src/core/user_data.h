// The player profile: settings, daily-reward state, new-item marks, bag
// lists, warning switches and the customer order. One per run, created at
// start-up and reachable through UserData::Instance. Saved whole at once on
// every change that matters.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/configs.h"
#include "core/enums.h"
#include "core/player_data.h"

class UserData {
 public:
  static UserData* Instance;

  bool onSound = true;
  bool onMusic = true;
  int maxPage = 1;
  std::vector<bool> isUnlockChar0{true}, isUnlockChar1{true}, isUnlockChar2{true};
  int dailyLoginCount = 0;
  int lastDayLogin = 0;
  int dailyGlassesId = 10;
  int dailyNecklaceId = 8;
  int dailyHatId = 10;
  int dailyEarringId = 13;
  int countDoneCapture = 0;
  std::vector<int> dailyClothesIds{12, 8};
  std::vector<int> glassesLockVideo = Configs::GLASSES_LOCK_VIDEO;
  std::vector<int> necklaceLockVideo = Configs::NECK_LOCK_VIDEO;
  std::vector<int> hatLockVideo = Configs::HAT_LOCK_VIDEO;
  std::vector<int> earringLockVideo = Configs::EARRING_LOCK_VIDEO;
  std::vector<int> clothesLockVideo = Configs::CLOTHES_LOCK_VIDEO;
  std::vector<int> backgroundLockVideo = Configs::BACKGROUND_LOCK_VIDEO;
  int dailyBackground = 5;
  bool isShowBackWarning = true;
  bool isShowCameraWarning = true;
  bool isShowReplayWarning = true;
  std::vector<int> isNewHat = Configs::DEFAULT_NEW_HAT;
  std::vector<int> isNewGlasses = Configs::DEFAULT_NEW_GLASSES;
  std::vector<int> isNewNecklace = Configs::DEFAULT_NEW_NECK;
  std::vector<int> isNewBG = Configs::DEFAULT_NEW_BG;
  std::vector<int> isNewEarring = Configs::DEFAULT_NEW_EARRING;
  std::vector<int> isNewCharacter = Configs::DEFAULT_NEW_CHAR;
  std::vector<int> isNewClothes = Configs::DEFAULT_NEW_CLOTHES;
  std::vector<bool> isNewXoan1New{false}, isNewXoan2New{false}, isNewBoxEarringNew{true}, isOffHand{false};
  bool isClaimDailyReward = false;
  bool firstTimeLoginPerDay = false;
  int lastDayLogin2 = 0;
  std::vector<int> listCharPriority = Configs::DEFAULT_CHAR_PRIORITY;
  /// Customers held back from the automatic choice; a negative id counts as released.
  std::vector<int> listCharHomeLock = Configs::DEFAULT_CHAR_LOCK_HOME;

  /// A new profile: every field at its default.
  UserData() = default;
  UserData(const UserData&) = default;
  UserData& operator=(const UserData&) = default;
  ~UserData();

  /// Makes this profile the Instance and loads it from the file (defaults when there is none).
  void initDataStart();
  /// Writes the whole profile at once.
  void saveData() const;
  /// Today's day of month differs from lastDayLogin.
  bool CheckNewDay() const;
  void SaveNewDayToLastDay();
  /// New day since lastDayLogin2: claim reset, first-login flag, saved.
  void ResetDataNewDay();
  /// The new-item list of an accessory kind; null for another value.
  std::vector<int>* GetDataAccNew(int type);
  /// The six video-lock lists back to their defaults unless rewards are permanent (remote
  /// "permanent_reward").
  void ResetVideoRewardData();
  /// Remote "random_priority" replaces the customer priority list.
  void LoadCharPriorityData();
  /// Remote "list_character_home_lock_ads_video" replaces the home lock list, first run only.
  void LoadCharLockAtHome(bool isNewUser);
  /// Remote "lock_ads_new_character": customers 17, 18, 19 join the home lock list.
  void LockTwoNewCharacter();

  // The rules behind the three remote loads, given the remote values (testable without the services).
  void ApplyCharPriorityJson(const std::optional<std::string>& json);
  void ApplyCharLockJson(const std::optional<std::string>& json, bool isNewUser);
  void ApplyLockTwoNewCharacter(bool lockAdsNewCharacter);

  /// Brings a stored list to the default's length: missing takes the default, extra entries are cut,
  /// missing entries come from the default's tail.
  static std::vector<int> SetDataNew(const std::optional<std::vector<int>>& stored,
                                     const std::vector<int>& def);

  PlayerData ToPlayerData() const;
  void SetDefaults();
  void LoadFrom(const PlayerData& d);
};
