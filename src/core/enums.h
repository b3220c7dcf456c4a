// The game's fixed vocabulary. Plain 32-bit enumerations with fixed values.
#pragma once
#include <cstdint>

/// The tool in the player's hand. `NULL_` is "no tool" (NULL itself is taken by the C library).
enum class ITEM_TYPE : std::int32_t {
  NULL_ = 0,
  shampoo = 1,
  water = 2,
  towel = 3,
  dryer = 4,
  comb = 5,
  scissors = 6,
  hair_growth = 7,
  dap_xu_1 = 8,
  dap_xu_2 = 9,
  ep_thang = 10,
  xoan_1 = 11,
  xoan_2 = 12,
  color_0 = 13,
  color_1 = 14,
  color_2 = 15,
  color_3 = 16,
  color_4 = 17,
  color_5 = 18,
  color_6 = 19,
  color_7 = 20,
  color_8 = 21,
  color_9 = 22,
  color_10 = 23,
  color_11 = 24,
  pickup_item = 25,
};

/// Shape of a hair piece; `thang` is straight.
enum class HAIR_TYPE : std::int32_t { thang = 0, xu = 1, cong = 2, xoan1 = 3, xoan2 = 4 };

/// Hair sprite inside a colour folder; the value is the piece's sprite index.
enum class HairStyle : std::int32_t {
  bigCurlyL2 = 0,
  bigCurlyM2 = 1,
  bigCurlyS2 = 2,
  smallCurlyL2 = 3,
  smallCurlyM2 = 4,
  smallCurlyS2 = 5,
  straightHairL2 = 6,
  straightHairM2 = 7,
  straightHairS2 = 8,
  braidL = 9,
  braidM = 10,
  braidS = 11,
  twistL = 12,
  twistM = 13,
  twistS = 14,
};

enum class ACCESSORIES_TYPE : std::int32_t { glasses = 0, necklace = 1, hat = 2, clothes = 3, earring = 4 };

enum class FACE_TYPE : std::int32_t {
  normal = 0,
  smile = 1,
  fun = 2,
  surprise = 3,
  cringe = 4,
  wink1 = 5,
  wink2 = 6,
  wink3 = 7,
  wink4 = 8,
};

/// What caused a face change. `NULL_` as for ITEM_TYPE.
enum class ACTION_TYPE : std::int32_t { NULL_ = 0, end_click = 1, hold = 2, closeEyes = 3, normal = 4 };

/// How a decoration item is obtained: free, by a rewarded video, by the daily reward, bought with hearts.
enum class ItemStatus : std::int32_t { Unlock = 0, Reward = 1, Daily = 2, Coin = 3 };

enum class DecorIndex : std::int32_t { BG = 0, TABLE = 1, CHAIR = 2, TOOL = 3 };

/// Where the decoration screen was opened from.
enum class BackFrom : std::int32_t { HOME = 0, GAMEPLAY = 1 };

enum class WARNING_TYPE : std::int32_t { backHome = 0, camera = 1, replay = 2 };

/// Name of a hair style ("braidL"); the decimal value for a value outside the enumeration.
const char* HairStyleName(int index);
