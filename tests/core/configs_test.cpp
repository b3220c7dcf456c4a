// The definition tables against values written out here by hand, so that a
// swapped or dropped number in the code is caught.
#include "core/configs.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/accessory_names.h"

namespace {

// Each row is compared as a whole vector, so the length, the order and the number of leading -1
// entries all count. A list changed on purpose in Configs needs the same change here.
TEST(CoreConfigs, DefaultListsHoldTheirValues) {
  struct Case {
    const char* name;
    const std::vector<int>& got;
    std::vector<int> want;
  };
  for (const Case& c : std::vector<Case>{
           {"GLASSES_LOCK_VIDEO", Configs::GLASSES_LOCK_VIDEO, {5, 6, 7, 8, 9, 11, 12, 13, 15}},
           {"NECK_LOCK_VIDEO",
            Configs::NECK_LOCK_VIDEO,
            {5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 21}},
           {"HAT_LOCK_VIDEO", Configs::HAT_LOCK_VIDEO, {5,  6,  7,  8,  11, 12, 13, 15, 17, 18, 20,
                                                        21, 22, 23, 24, 25, 26, 29, 30, 31, 34, 35}},
           {"EARRING_LOCK_VIDEO", Configs::EARRING_LOCK_VIDEO, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16}},
           {"CLOTHES_LOCK_VIDEO", Configs::CLOTHES_LOCK_VIDEO, {-1, -1, -1, -1, -1, -1, -1, -1, -1, 3,
                                                                4,  10, 11, 18, 22, 23, 24, 25, 27, 28,
                                                                29, 31, 32, 35, 36, 37, 40, 41, 43, 45}},
           {"BACKGROUND_LOCK_VIDEO", Configs::BACKGROUND_LOCK_VIDEO, {3, 4, 6, 7, 8, 9, 12, 13, 14, 17}},
           {"DEFAULT_NEW_HAT", Configs::DEFAULT_NEW_HAT, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 36}},
           {"DEFAULT_NEW_GLASSES", Configs::DEFAULT_NEW_GLASSES, {-1, -1, -1}},
           {"DEFAULT_NEW_NECK", Configs::DEFAULT_NEW_NECK, {-1, -1, -1}},
           {"DEFAULT_NEW_EARRING", Configs::DEFAULT_NEW_EARRING, {-1, -1, 18, 19, 20}},
           {"DEFAULT_NEW_CLOTHES",
            Configs::DEFAULT_NEW_CLOTHES,
            {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 46, 47, 48, 49, 50}},
           {"DEFAULT_NEW_CHAR", Configs::DEFAULT_NEW_CHAR, {-1, -1, -1, -1}},
           {"DEFAULT_NEW_BG", Configs::DEFAULT_NEW_BG, {-1, -1, -1, -1, 16, 17}},
           {"DEFAULT_CHAR_PRIORITY", Configs::DEFAULT_CHAR_PRIORITY, {0, 1, 2, 3, 4, 5}},
           {"DEFAULT_CHAR_LOCK_HOME", Configs::DEFAULT_CHAR_LOCK_HOME, {}},
       })
    EXPECT_EQ(c.got, c.want) << c.name;
}

// The position in a number list is the item id, and the value there is the number in the picture
// name. Worn and box names have separate rows because their order can differ, as it does for the
// glasses.
TEST(CoreConfigs, AccessoryNamesFollowTheirNumberSequences) {
  struct Case {
    int type;
    bool box;
    const char* prefix;
    std::vector<int> numbers;
  };
  const std::vector<int> glassesWorn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  // The first five ids differ from the worn order: id 0 is worn as kinh01 but its box picture is
  // uiGlass05, and id 4 pairs kinh05 with uiGlass01.
  const std::vector<int> glassesBox = {5, 4, 2, 3, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const std::vector<int> necklace = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
  // Id 3 gives hat01, id 7 gives hat13, and ids 16 to 18 run backwards as 19, 18, 17. From id 19
  // on the number is the id plus one.
  const std::vector<int> hat = {2,  3,  4,  1,  5,  6,  7,  13, 8,  9,  10, 11, 12, 14, 15, 16, 19, 18, 17,
                                20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
  // The order is irregular up to id 23: id 14 is clothes01 and id 20 is clothes24. From id 24 on
  // the number is the id plus one.
  const std::vector<int> clothes = {7,  8,  9,  10, 11, 12, 13, 14, 2,  16, 15, 4,  5,  6,  1,  3,  17,
                                    18, 19, 20, 24, 23, 21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                                    35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
  // Number 14 sits at id 7, so ids 8 to 13 equal their own number, and from id 14 on the number is
  // the id plus one again.
  const std::vector<int> earring = {1,  2,  3,  4,  5,  6,  7,  14, 8,  9, 10,
                                    11, 12, 13, 15, 16, 17, 18, 19, 20, 21};
  for (const Case& c : std::vector<Case>{
           {0, false, "kinh", glassesWorn},
           {0, true, "uiGlass", glassesBox},
           {1, false, "necklace", necklace},
           {1, true, "uiNecklace", necklace},
           {2, false, "hat", hat},
           {2, true, "uiHat", hat},
           {3, false, "clothes", clothes},
           {3, true, "uiClothes", clothes},
           {4, false, "Earring", earring},
           {4, true, "uiEarring", earring},
       }) {
    // The loop below visits just the ids listed here, so an item added at the end of the real
    // table shows up only in this count.
    EXPECT_EQ(AccessoryNames::Count(c.type), static_cast<int>(c.numbers.size())) << c.prefix;
    for (size_t id = 0; id < c.numbers.size(); ++id) {
      // The longest prefix, uiNecklace, needs 10 characters, two digits and the closing zero, so
      // 13 of the 32 bytes.
      char want[32];
      std::snprintf(want, sizeof want, "%s%02d", c.prefix, c.numbers[id]);
      int i = static_cast<int>(id);
      EXPECT_EQ(c.box ? AccessoryNames::Box(c.type, i) : AccessoryNames::Worn(c.type, i), want)
          << c.prefix << " id " << id;
    }
  }
}

}  // namespace
