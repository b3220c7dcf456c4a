// Sprite names of the accessories: for each kind, the picture worn by the
// customer and the picture in the bag box. Id v is a prefix plus a
// two-digit number; the numbers do not always run v + 1.
#pragma once
#include <string>

#include "core/enums.h"

struct AccessoryNames {
  /// Items of a kind (glasses 16, necklace 22, hat 37, clothes 51, earring 21); 0 outside the kinds.
  static int Count(int type);
  /// Worn sprite name ("hat01" for hat id 3); the decimal id when it has no name; empty for a type outside
  /// 0-4.
  static std::string Worn(int type, int id);
  /// Bag-box sprite name ("uiGlass05" for glasses id 0); same fallbacks.
  static std::string Box(int type, int id);
};
