/*
 * Turns the stored text into a number or a flag on a trimmed copy, falling back to 0 or false when
 * the text does not fit.
 */
#include "engine/platform/services/remote_config_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {
std::string Trimmed(const std::string& s) {
  auto first = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
  auto last = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
  return first < last ? std::string(first, last) : std::string();
}
}  // namespace

double RemoteConfigValue::NumberValue() const {
  std::string t = Trimmed(_text);
  // from_chars rejects a leading plus, so "+2.5" has to lose it to read as 2.5.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  double d = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
  // The whole text must be a number: "2.9x" gives 0, and so do "inf" and "nan", which from_chars
  // accepts.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(d)) return 0;
  return d;
}

bool RemoteConfigValue::BooleanValue() const {
  std::string t = Trimmed(_text);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  return t == "true" || t == "1" || t == "yes" || t == "on";
}

}  // namespace engine
