/*
 * Defines the constant id lists that configs.h declares, and the customer check that searches one
 * of them. The lists are filled during static initialisation, from top to bottom, so initialisers
 * in other source files must not count on them being ready.
 */
#include "core/configs.h"

#include <algorithm>

namespace {
// Puts n copies of value before the tail: Repeat(-1, 11, {36}) has twelve entries, eleven of -1
// and then 36. A negative n would become a huge size in the cast.
std::vector<int> Repeat(int value, int n, std::vector<int> tail) {
  std::vector<int> v(static_cast<size_t>(n), value);
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}
}  // namespace

const std::vector<int> Configs::GLASSES_LOCK_VIDEO = {5, 6, 7, 8, 9, 11, 12, 13, 15};
const std::vector<int> Configs::NECK_LOCK_VIDEO = {5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 21};
const std::vector<int> Configs::HAT_LOCK_VIDEO = {5,  6,  7,  8,  11, 12, 13, 15, 17, 18, 20,
                                                  21, 22, 23, 24, 25, 26, 29, 30, 31, 34, 35};
const std::vector<int> Configs::EARRING_LOCK_VIDEO = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16};
const std::vector<int> Configs::CLOTHES_LOCK_VIDEO =
    Repeat(-1, 9, {3, 4, 10, 11, 18, 22, 23, 24, 25, 27, 28, 29, 31, 32, 35, 36, 37, 40, 41, 43, 45});
const std::vector<int> Configs::BACKGROUND_LOCK_VIDEO = {3, 4, 6, 7, 8, 9, 12, 13, 14, 17};
const std::vector<int> Configs::DEFAULT_NEW_HAT = Repeat(-1, 11, {36});
const std::vector<int> Configs::DEFAULT_NEW_GLASSES = {-1, -1, -1};
const std::vector<int> Configs::DEFAULT_NEW_NECK = {-1, -1, -1};
const std::vector<int> Configs::DEFAULT_NEW_EARRING = {-1, -1, 18, 19, 20};
// Seventeen entries: twelve of -1, then 46-50, the last five of the 51 clothes ids.
const std::vector<int> Configs::DEFAULT_NEW_CLOTHES = Repeat(-1, 12, {46, 47, 48, 49, 50});
const std::vector<int> Configs::DEFAULT_NEW_CHAR = {-1, -1, -1, -1};
const std::vector<int> Configs::DEFAULT_NEW_BG = {-1, -1, -1, -1, 16, 17};
const std::vector<int> Configs::DEFAULT_CHAR_PRIORITY = {0, 1, 2, 3, 4, 5};
const std::vector<int> Configs::DEFAULT_CHAR_LOCK_HOME = {};

const std::vector<int> Configs::CUSTOMER_IDS = {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

// Searches the list because the ids have a gap: 5 and 12 pass, 6 does not, so a range test would
// be wrong.
bool Configs::IsCustomerId(int id) {
  return std::find(CUSTOMER_IDS.begin(), CUSTOMER_IDS.end(), id) != CUSTOMER_IDS.end();
}
