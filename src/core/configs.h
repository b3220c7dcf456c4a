// Default lists that seed a new profile, and the named themes and customers.
#pragma once
#include <cstdint>
#include <vector>

struct Configs {
  enum class ThemeType : std::int32_t { DEFAULT = 0, CHRISTMAS = 1, HALLOWEEN = 2, RED_SANTA = 3 };
  /// Eleven of the seventeen customers have names; ids 6-11 do not exist.
  enum class CharacterId : std::int32_t {
    TAVIRA = 0,
    OLSI = 1,
    MIRANTE = 2,
    KOVIA = 3,
    LUPRA = 4,
    ISVEL = 5,
    NERIDE = 12,
    DOBBLE = 13,
    POLLIN = 14,
    SORVA = 15,
    NOCTRA = 16,
  };

  static const std::vector<int> GLASSES_LOCK_VIDEO;
  static const std::vector<int> NECK_LOCK_VIDEO;
  static const std::vector<int> HAT_LOCK_VIDEO;
  static const std::vector<int> EARRING_LOCK_VIDEO;
  static const std::vector<int> CLOTHES_LOCK_VIDEO;
  static const std::vector<int> BACKGROUND_LOCK_VIDEO;
  static const std::vector<int> DEFAULT_NEW_HAT;
  static const std::vector<int> DEFAULT_NEW_GLASSES;
  static const std::vector<int> DEFAULT_NEW_NECK;
  static const std::vector<int> DEFAULT_NEW_EARRING;
  static const std::vector<int> DEFAULT_NEW_CLOTHES;
  static const std::vector<int> DEFAULT_NEW_CHAR;
  static const std::vector<int> DEFAULT_NEW_BG;
  static const std::vector<int> DEFAULT_CHAR_PRIORITY;
  static const std::vector<int> DEFAULT_CHAR_LOCK_HOME;

  /// The seventeen customer ids in play: 0-5 and 12-22.
  static const std::vector<int> CUSTOMER_IDS;
  static bool IsCustomerId(int id);
};
