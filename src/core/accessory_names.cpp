/*
 * Turns an accessory type and id into sprite names for the worn and bag-box pictures. A table
 * built on first use holds two prefixes and two number lists per kind; the id is a position in a
 * list and the type a row, so the rows must keep the order of ACCESSORIES_TYPE.
 */
#include "core/accessory_names.h"

#include <cstdio>
#include <vector>

namespace {

// Appends from..to, both included, to an irregular head: Run({5, 4, 2, 3, 1}, 6, 16) gives 16
// numbers, and from id 5 on the number is id + 1.
std::vector<int> Run(std::vector<int> head, int from, int to) {
  for (int n = from; n <= to; ++n) head.push_back(n);
  return head;
}

struct Kind {
  const char* wornPrefix;
  const char* boxPrefix;
  std::vector<int> worn;
  std::vector<int> box;
};

const std::vector<Kind>& Kinds() {
  // Reordering a list changes which picture a given id shows. Count measures the worn list alone,
  // so both lists of a kind need equal length.
  static const std::vector<Kind> kinds = {
      {"kinh", "uiGlass", Run({}, 1, 16), Run({5, 4, 2, 3, 1}, 6, 16)},
      {"necklace", "uiNecklace", Run({}, 1, 22), Run({}, 1, 22)},
      {"hat", "uiHat", Run({2, 3, 4, 1, 5, 6, 7, 13, 8, 9, 10, 11, 12, 14, 15, 16, 19, 18, 17}, 20, 37),
       Run({2, 3, 4, 1, 5, 6, 7, 13, 8, 9, 10, 11, 12, 14, 15, 16, 19, 18, 17}, 20, 37)},
      {"clothes", "uiClothes",
       Run({7, 8, 9, 10, 11, 12, 13, 14, 2, 16, 15, 4, 5, 6, 1, 3, 17, 18, 19, 20, 24, 23, 21, 22}, 25, 51),
       Run({7, 8, 9, 10, 11, 12, 13, 14, 2, 16, 15, 4, 5, 6, 1, 3, 17, 18, 19, 20, 24, 23, 21, 22}, 25, 51)},
      {"Earring", "uiEarring", Run({1, 2, 3, 4, 5, 6, 7, 14, 8, 9, 10, 11, 12, 13}, 15, 21),
       Run({1, 2, 3, 4, 5, 6, 7, 14, 8, 9, 10, 11, 12, 13}, 15, 21)},
  };
  return kinds;
}

std::string Name(const char* prefix, const std::vector<int>& numbers, int id) {
  // Tested before the cast to size_t, which would turn -1 into a huge index; -1 comes back as "-1"
  // without a prefix.
  if (id < 0 || id >= static_cast<int>(numbers.size())) return std::to_string(id);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, numbers[static_cast<size_t>(id)]);
  return buf;
}

}  // namespace

int AccessoryNames::Count(int type) {
  if (type < 0 || type > 4) return 0;
  return static_cast<int>(Kinds()[static_cast<size_t>(type)].worn.size());
}

std::string AccessoryNames::Worn(int type, int id) {
  if (type < 0 || type > 4) return "";
  const Kind& k = Kinds()[static_cast<size_t>(type)];
  return Name(k.wornPrefix, k.worn, id);
}

std::string AccessoryNames::Box(int type, int id) {
  if (type < 0 || type > 4) return "";
  const Kind& k = Kinds()[static_cast<size_t>(type)];
  return Name(k.boxPrefix, k.box, id);
}
