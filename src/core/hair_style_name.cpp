/*
 * Maps a hair style index to its asset name through a fixed table of 15 entries, 0 to 14.
 */
#include <string>

#include "core/enums.h"

const char* HairStyleName(int index) {
  static const char* const names[] = {"bigCurlyL2",     "bigCurlyM2",   "bigCurlyS2",     "smallCurlyL2",
                                      "smallCurlyM2",   "smallCurlyS2", "straightHairL2", "straightHairM2",
                                      "straightHairS2", "braidL",       "braidM",         "braidS",
                                      "twistL",         "twistM",       "twistS"};
  if (index >= 0 && index < 15) return names[index];
  // an id beyond the enumeration names its number, which matches no asset
  static thread_local std::string number;
  // The buffer is kept per thread, so the returned pointer holds until the next out-of-range call
  // on that thread.
  number = std::to_string(index);
  return number.c_str();
}
