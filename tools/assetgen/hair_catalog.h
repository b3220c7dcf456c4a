// The hair vocabulary shared by the hair pictures, the customer data files
// and the contact sheets: the twelve dye colours and the fifteen style names.
#pragma once
#include <array>
#include <string>

#include "palette.h"

namespace assetgen {

struct HairDye {
  const char* name;
  Rgb rgb;
};

/// The twelve dye colours in colour-id order (0-11); also the game's spray colours.
inline constexpr std::array<HairDye, 12> kHairDyes = {{
    {"Black", Hex(0x3a3145)},
    {"Dark Brown", Hex(0x6b4330)},
    {"Chestnut", Hex(0xa8602f)},
    {"Blonde", Hex(0xf4cf6a)},
    {"Platinum", Hex(0xf1ead9)},
    {"Ginger", Hex(0xee7f3b)},
    {"Pink", Hex(0xff8fbf)},
    {"Lilac", Hex(0xbc9cf2)},
    {"Blue", Hex(0x5aa5ef)},
    {"Mint", Hex(0x6fd8b6)},
    {"Red", Hex(0xe2414f)},
    {"Silver", Hex(0xb8bdcf)},
}};

/// Shape families in HairStyle order: style index = 3 * family + length class.
enum class HairFamily { kBigCurly = 0, kSmallCurly = 1, kStraight = 2, kBraid = 3, kTwist = 4 };
/// Length classes in HairStyle order.
enum class HairLength { kLong = 0, kMedium = 1, kShort = 2 };

/// The fifteen HairStyle names, by style index 0-14 (the picture names inside Hair/ColorN).
inline constexpr std::array<const char*, 15> kHairStyleNames = {
    "bigCurlyL2",   "bigCurlyM2",     "bigCurlyS2",     "smallCurlyL2",   "smallCurlyM2",
    "smallCurlyS2", "straightHairL2", "straightHairM2", "straightHairS2", "braidL",
    "braidM",       "braidS",         "twistL",         "twistM",         "twistS"};

inline int HairStyleIndex(HairFamily f, HairLength l) {
  return 3 * static_cast<int>(f) + static_cast<int>(l);
}

/// Pixels per world unit of every hair picture.
inline constexpr double kHairPpu = 50.0;

/// Resource path of a hair picture: colour id 0-11, style index 0-14.
inline std::string HairSpritePath(int color, int style) {
  return "Hair/Color" + std::to_string(color + 1) + "/" + kHairStyleNames[static_cast<std::size_t>(style)];
}

}  // namespace assetgen
