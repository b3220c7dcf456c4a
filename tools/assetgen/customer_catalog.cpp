/*
 * Holds the fixed roster of customers and turns their ids into face shapes and resource paths.
 * Looks and face shapes sit in two tables joined by id, so a new customer needs a row in both. Ids
 * jump from 5 to 12, which means an id is not a position in the list and has to be searched for.
 * Ids count from 0 while the folder and picture names built here count from 1.
 */
#include "customer_catalog.h"

#include <cstdio>

namespace assetgen {

namespace {

// Skin tones from porcelain to deep brown.
constexpr Rgb kPorcelain = Hex(0xfde7dc);
constexpr Rgb kFair = Hex(0xfbd9c4);
constexpr Rgb kPeach = Hex(0xf8c9a8);
constexpr Rgb kLight = Hex(0xf3c29b);
constexpr Rgb kOlive = Hex(0xdcaa7c);
constexpr Rgb kTan = Hex(0xd39a6a);
constexpr Rgb kBrown = Hex(0xb07a4f);
constexpr Rgb kDeep = Hex(0x8c5a3c);
constexpr Rgb kDeepest = Hex(0x6e442d);

// Iris colours.
constexpr Rgb kEyeGreen = Hex(0x4fb56f);
constexpr Rgb kEyeBlue = Hex(0x4b9be8);
constexpr Rgb kEyeBrown = Hex(0x8a5532);
constexpr Rgb kEyeDark = Hex(0x5a3a2c);
constexpr Rgb kEyeAmber = Hex(0xd8912c);
constexpr Rgb kEyeViolet = Hex(0x9a6fe0);
constexpr Rgb kEyeGrey = Hex(0x7f94b0);
constexpr Rgb kEyeHazel = Hex(0x9e8a3c);
constexpr Rgb kEyeTeal = Hex(0x2fa8a4);

// Lip colours for the lips column of the table below.
constexpr Rgb kLipRose = Hex(0xe86a8a);
constexpr Rgb kLipCoral = Hex(0xf0766a);
constexpr Rgb kLipBerry = Hex(0xc94a74);
constexpr Rgb kLipNude = Hex(0xc9786a);

// Brow colours. Customers 12 and 20, who share hair colour 5, carry a brow colour of their own in
// the table instead of one of these.
constexpr Rgb kBrowDark = Hex(0x4a3128);
constexpr Rgb kBrowBrown = Hex(0x7a4b30);
constexpr Rgb kBrowLight = Hex(0xb08556);
constexpr Rgb kBrowBlack = Hex(0x2e2430);

using F = HairFamily;
using D = Hairdo;

// id, name, male, skin, eyes, brows, lips, top, halfWidth, chinY, jaw, eyeX, eyeRx, eyeRy, lobeX, lobeY,
// freckles, beautyMark, family, hairColor, hairdo, clothesId
const std::vector<CustomerLook> kCustomers = {
    {0,    "Tavira", false, kFair, kEyeGreen, kBrowBrown, kLipRose, pal::pink,    2.35, 0.8,      0.2,
     1.05, 0.42,     0.52,  2.2,   1.95,      false,      false,    F::kStraight, 2,    D::kLong, 0},
    {1,    "Olsi", false, kPeach, kEyeBlue, kBrowLight, kLipCoral, pal::sky,     2.4, 0.85,    0.1,
     1.08, 0.44,   0.5,   2.25,   1.95,     false,      false,     F::kBigCurly, 3,   D::kBob, 1},
    {2,    "Mirante", false, kTan, kEyeBrown, kBrowDark, kLipBerry, pal::mint, 2.3, 0.75,         0.3,
     1.02, 0.4,       0.52,  2.15, 1.95,      false,     false,     F::kBraid, 1,   D::kPigtails, 2},
    {3,    "Kovia", false, kDeep, kEyeAmber, kBrowBlack, kLipBerry, pal::lemon,     2.4, 0.8,        0.25,
     1.06, 0.43,    0.5,   2.25,  1.95,      false,      false,     F::kSmallCurly, 0,   D::kVolume, 5},
    {4,   "Lupra", false, kLight, kEyeViolet, kBrowBrown, kLipRose, pal::lilac, 2.45, 0.85,     0.15,
     1.1, 0.45,    0.52,  2.3,    2.2,        false,      false,    F::kTwist,  6,    D::kLong, 6},
    {5,   "Isvel", false, kPorcelain, kEyeGrey, kBrowLight, kLipRose, pal::pinkPale, 2.3, 0.7,          0.35,
     1.0, 0.4,     0.5,   2.15,       1.95,     false,      true,     F::kStraight,  4,   D::kSidePart, 7},
    {12,   "Neride", false, kFair, kEyeGreen, Hex(0xb5582c), kLipCoral, pal::mint,    2.35, 0.8,      0.1,
     1.05, 0.43,     0.51,  2.2,   1.95,      true,          false,     F::kBigCurly, 5,    D::kLong, 8},
    {13,  "Dobble", true, kOlive, kEyeBrown, kBrowDark, kLipNude, pal::skyDeep, 2.24, 0.65,      0.75,
     1.0, 0.38,     0.44, 2.09,   1.95,      false,     false,    F::kStraight, 1,    D::kShort, 9},
    {14,  "Pollin", false, kLight, kEyeBlue, kBrowBrown, kLipRose, pal::lemon,     2.4, 0.9,          0.0,
     1.1, 0.46,     0.54,  2.25,   1.95,     true,       false,    F::kSmallCurly, 7,   D::kPigtails, 12},
    {15,   "Sorva", false, kBrown, kEyeHazel, kBrowDark, kLipBerry, pal::coral,   2.35, 0.75,    0.3,
     1.04, 0.42,    0.5,   2.2,    1.95,      false,     false,     F::kStraight, 8,    D::kBob, 13},
    {16,  "Noctra", false, kOlive, kEyeDark, kBrowBlack, kLipBerry, pal::lilacDeep, 2.28, 0.7,      0.4,
     1.0, 0.41,     0.5,   2.13,   1.95,     false,      true,      F::kStraight,   0,    D::kLong, 14},
    {17,   "Fenna", false, kBrown, kEyeAmber, kBrowDark, kLipCoral, pal::peach,   2.25, 0.8,        0.2,
     1.02, 0.43,    0.52,  2.1,    2.05,      false,     false,     F::kBigCurly, 10,   D::kVolume, 15},
    {18,   "Maelis", false, kPorcelain, kEyeTeal, kBrowBrown, kLipRose, pal::pink, 2.25, 0.8,      0.15,
     1.02, 0.44,     0.52,  2.1,        1.95,     true,       false,    F::kBraid, 9,    D::kLong, 16},
    {19,   "Zuri", false, kDeepest, kEyeBrown, kBrowBlack, kLipBerry, pal::mintDeep, 2.4, 0.8,     0.3,
     1.08, 0.43,   0.5,   2.25,     1.95,      false,      false,     F::kTwist,     11,  D::kBob, 17},
    {20,   "Ottie", false, kPeach, kEyeHazel, Hex(0xb5582c), kLipCoral, pal::sky,     2.32, 0.78,      0.2,
     1.04, 0.44,    0.52,  2.17,   1.95,      true,          false,     F::kStraight, 5,    D::kPixie, 19},
    {21,   "Brisa", false, kTan, kEyeGreen, kBrowBrown, kLipRose, pal::gold, 2.35, 0.8,          0.1,
     1.06, 0.44,    0.52,  2.2,  1.95,      false,      false,    F::kBraid, 3,    D::kPigtails, 20},
    {22,   "Calla", false, kLight, kEyeBrown, kBrowDark, kLipNude, pal::pinkDeep, 2.35, 0.75,         0.25,
     1.04, 0.42,    0.5,   2.2,    1.95,      false,     true,     F::kBigCurly,  1,    D::kSidePart, 21},
};

using E = EyeShape;
using B = BrowShape;
using M = MouthShape;
using N = NoseShape;
using H = HeadShape;

// Ties a set of shapes to a customer by id rather than by row position, so the rows may be
// reordered, except that the first one also serves as the fallback in ShapesOf.
struct ShapeRow {
  int id;
  FaceShapes shapes;
};

// Every shape is used by several customers, and no two customers share all five.
const ShapeRow kShapes[] = {
    {0, {E::kAlmond, B::kArched, M::kFull, N::kCurve, H::kOval}},
    {1, {E::kRound, B::kRounded, M::kWide, N::kButton, H::kRound}},
    {2, {E::kCat, B::kAngled, M::kSmirk, N::kSnub, H::kHeart}},
    {3, {E::kSoft, B::kStraight, M::kFull, N::kNostrils, H::kWide}},
    {4, {E::kCat, B::kThin, M::kBow, N::kLine, H::kOval}},
    {5, {E::kHooded, B::kThin, M::kBow, N::kSnub, H::kHeart}},
    {12, {E::kRound, B::kArched, M::kSmirk, N::kButton, H::kRound}},
    {13, {E::kHooded, B::kStraight, M::kWide, N::kLine, H::kSquare}},
    {14, {E::kRound, B::kRounded, M::kClassic, N::kSnub, H::kWide}},
    {15, {E::kAlmond, B::kAngled, M::kFull, N::kNostrils, H::kSquare}},
    {16, {E::kCat, B::kAngled, M::kClassic, N::kLine, H::kHeart}},
    {17, {E::kSoft, B::kRounded, M::kWide, N::kCurve, H::kRound}},
    {18, {E::kAlmond, B::kThin, M::kBow, N::kButton, H::kOval}},
    {19, {E::kSoft, B::kStraight, M::kFull, N::kNostrils, H::kOval}},
    {20, {E::kRound, B::kArched, M::kSmirk, N::kSnub, H::kRound}},
    {21, {E::kAlmond, B::kRounded, M::kWide, N::kButton, H::kWide}},
    {22, {E::kHooded, B::kArched, M::kClassic, N::kCurve, H::kHeart}},
};

}  // namespace

// Searches the rows one by one and returns a copy. A customer added to the roster without a row
// here is not reported; she simply gets the same face shapes as customer 0.
FaceShapes ShapesOf(int id) {
  for (const ShapeRow& r : kShapes)
    if (r.id == id) return r.shapes;
  // Reached for an id without a row, for example 6, which falls in the gap of the numbering.
  return kShapes[0].shapes;
}

// Returns a reference to the one constant table, so callers can keep it for the life of the
// program without copying. The vector is filled during start-up, so it must not be read from the
// initialiser of a global in another source file. To find a customer, compare the id field: index
// 6 holds id 12.
const std::vector<CustomerLook>& Customers() {
  return kCustomers;
}

// The number is not padded: id 0 gives "Head/char1" and id 12 gives "Head/char13".
std::string HeadFolder(int id) {
  return "Head/char" + std::to_string(id + 1);
}

// Start of the path of a customer's face pictures, to be completed with an expression suffix. Here
// the number is padded to two digits, unlike in the folder name: id 0 gives "Head/char1/head01_",
// and adding "a" gives "Head/char1/head01_a".
std::string FaceBase(int id) {
  // Large enough for any 32-bit int with its sign and the closing zero.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", id + 1);
  return HeadFolder(id) + "/head" + buf + "_";
}

// Maps a clothes id, counted from 0, to the number of its picture, counted from 1. The first 24
// ids go through a table because their order differs; from 24 on the number is simply the id plus
// one. So 0 gives 7, 8 gives 2, 23 gives 22 and 24 gives 25. There is no upper limit, so a caller
// has to know which ids exist.
int ClothesSpriteNumber(int clothesId) {
  // Holds each number from 1 to 24 once, so no two ids share a picture and the rule for later ids
  // carries on at 25 without a clash. An edit here should swap entries rather than repeat a
  // number.
  static const int kFirst[] = {7, 8, 9, 10, 11, 12, 13, 14, 2,  16, 15, 4,
                               5, 6, 1, 3,  17, 18, 19, 20, 24, 23, 21, 22};
  // Taken from the array itself, so the border between table and rule moves along when entries are
  // added.
  constexpr int kListed = static_cast<int>(sizeof kFirst / sizeof kFirst[0]);
  // Has to come before the lookup, as a negative id would pass the next test and read in front of
  // the array. Callers get -1, which is not a picture number.
  if (clothesId < 0) return -1;
  if (clothesId < kListed) return kFirst[clothesId];
  return clothesId + 1;  // 24 -> 25 ... 50 -> 51
}

}  // namespace assetgen
