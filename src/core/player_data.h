// The record written to "player.data": a plain copy of the profile's fields
// in the fixed member order of the file format.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/nrbf.h"

struct PlayerData {
  using Ints = std::optional<std::vector<int>>;
  using Bools = std::optional<std::vector<bool>>;

  bool onSound = true;
  bool onMusic = true;
  int maxPage = 1;
  Bools isUnlockChar0, isUnlockChar1, isUnlockChar2;
  int dailyLoginCount = 0;
  bool isClaimDailyReward = false;
  int lastDayLogin = 0;
  int dailyGlassesId = 0, dailyNecklaceId = 0, dailyHatId = 0, dailyEarringId = 0;
  int countDoneCapture = 0;
  Ints dailyClothesIds;
  Ints glassesLockVideo, necklaceLockVideo, hatLockVideo, clothesLockVideo, earringLockVideo;
  int dailyBackground = 0;
  Ints backgroundLockVideo;
  bool isShowBackWarning = true, isShowCameraWarning = true, isShowReplayWarning = true;
  Ints isNewHat, isNewGlasses, isNewNecklace, isNewBG, isNewEarring, isNewCharacter, isNewClothes;
  Bools isNewXoan1, isNewXoan2, isNewBoxEarring, isOffHand;
  bool firstTimeLoginPerDay = false;
  int lastDayLogin2 = 0;
  Ints listCharPriority, listCharHomeLock;

  /// The 40 members in file order, under the class name "PlayerData".
  bool operator==(const PlayerData&) const = default;

  engine::NrbfObject ToNrbf(const std::string& libraryName) const;
  /// The record with its members matched by name (unknown ones skipped with a log line, absent ones at
  /// the record's defaults); nothing, with the reason in *why, for another class, a member of the wrong
  /// type or a member given twice.
  static std::optional<PlayerData> FromNrbf(const engine::NrbfObject& o, std::string* why = nullptr);
};
