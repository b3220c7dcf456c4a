/*
 * Compares the resource paths built from zero-based ids with literal strings, including ids and
 * types outside the tables, then checks that the name tables hold the right number of different
 * names. The paths for accessories carry the same names that AccessoryNames gives, so a reordered
 * name table shows in both tests.
 */
#include "core/game_reference.h"

#include <gtest/gtest.h>

#include <set>

#include "core/accessory_names.h"

namespace {

// Ids are zero-based and the pictures count from 1: face id 0 gives folder char1 without padding
// but file head01 with it. Outside the tables nothing fails: face 9 loses its suffix, accessory
// type 7 leaves the bare folder, and glasses id 16, one past the end, becomes the plain number 16.
TEST(CoreGameReference, ResourcePathsFollowTheCatalogueRules) {
  struct Case {
    std::string got, want;
  };
  for (const Case& c : std::vector<Case>{
           {GameReference::FacePath(0, 5), "Head/char1/head01_aa"},
           {GameReference::FacePath(15, 4), "Head/char16/head16_a"},
           {GameReference::FacePath(22, 8), "Head/char23/head23_dd"},
           {GameReference::FacePath(0, 9), "Head/char1/head01_"},
           {GameReference::AccPath(2, 3), "Accessories/hat01"},
           {GameReference::AccUIPath(0, 0), "Accessories/UIBox/uiGlass05"},
           {GameReference::AccPath(4, 7), "Accessories/Earring14"},
           {GameReference::AccPath(3, 14), "Accessories/clothes01"},
           {GameReference::AccPath(3, 50), "Accessories/clothes51"},
           {GameReference::AccPath(7, 1), "Accessories/"},
           {GameReference::AccUIPath(-1, 1), "Accessories/UIBox/"},
           {GameReference::AccPath(0, 16), "Accessories/16"},
           {GameReference::HairPath(11, 9), "Hair/Color12/braidL"},
           {GameReference::HairPath(0, 15), "Hair/Color1/15"},
           {GameReference::BackgroundPath(0), "Background/photoRoomTheme01"},
           {GameReference::BackgroundUIPath(16), "Background/uiTheme17"},
           {GameReference::CharacterPath(16), "Character/Character 17"},
       })
    EXPECT_EQ(c.got, c.want);
}

TEST(CoreGameReference, EveryKindHasItsItemCountAndDistinctNames) {
  const int counts[] = {16, 22, 37, 51, 21};
  int total = 0;
  for (int t = 0; t < 5; ++t) {
    EXPECT_EQ(AccessoryNames::Count(t), counts[t]);
    // A set drops repeats, so its size reaches the count only if no two ids share a name.
    std::set<std::string> worn, box;
    for (int i = 0; i < counts[t]; ++i) {
      worn.insert(AccessoryNames::Worn(t, i));
      box.insert(AccessoryNames::Box(t, i));
    }
    EXPECT_EQ(static_cast<int>(worn.size()), counts[t]) << t;  // each number once
    EXPECT_EQ(static_cast<int>(box.size()), counts[t]) << t;
    total += counts[t];
  }
  // 16 + 22 + 37 + 51 + 21 = 147.
  EXPECT_EQ(total, 147);
}

}  // namespace
