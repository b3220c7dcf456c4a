/*
 * Reads remote config values by key. The getters find the key's declaration, then read the
 * PlayerPrefs value under the declared variable name, with the declared default for when none is
 * stored. A key without a declaration is logged and gives 0, false or no string. Bad number and
 * boolean defaults go through ReportDefault, which remembers in g_reported what it has warned
 * about.
 */
#include "services/cv_data.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/platform/debug_log.h"
#include "engine/storage/player_prefs.h"
#include "services/cv_utils.h"
#include "services/remote_services_manager.h"

using engine::PlayerPrefs;

namespace CorvaneSDK {

namespace {

std::set<std::string> g_reported;

std::string Trimmed(const std::string& s) {
  auto first = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
  auto last = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
  // For text of nothing but spaces `first` is the end and `last` the beginning, so the test fails
  // and the result is empty.
  return first < last ? std::string(first, last) : std::string();
}

// Accepts a number only if it fills the whole text: " +12 " gives 12, while "12abc", an empty
// text, a value out of range or "12.5" read as int give nothing. The plus is removed because
// from_chars does not accept one.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  std::string t = Trimmed(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  T value{};
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars also reads "inf" and "nan".
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// A bad default is the asset's fault: say so once, and carry on with the neutral value.
void ReportDefault(const RemoteConfigData& d, const char* expected, const char* neutral) {
  if (!g_reported.insert(d.VariableName).second) return;
  engine::Debug::LogWarning("Remote Config default of " + d.VariableName + " is not " + expected + ": '" +
                            d.DefaultValue + "'; using " + neutral);
}

const RemoteConfigData* Declared(const std::string& key) {
  const RemoteConfigData* d = RemoteServicesManager::GetRemoteConfigData(key);
  if (!d) CV_Utils::Log("Fetching Remote Config Data Key " + key + " not found!");
  return d;
}

}  // namespace

int CV_Data::GetIntData(const std::string& key) {
  const RemoteConfigData* d = Declared(key);
  if (!d) return 0;
  std::optional<int> def = ParseNumber<int>(d->DefaultValue);
  if (!def) ReportDefault(*d, "a whole number", "0");
  return PlayerPrefs::GetInt(d->VariableName, def.value_or(0));
}

float CV_Data::GetFloatData(const std::string& key) {
  const RemoteConfigData* d = Declared(key);
  if (!d) return 0.0f;
  std::optional<float> def = ParseNumber<float>(d->DefaultValue);
  if (!def) ReportDefault(*d, "a number", "0");
  return PlayerPrefs::GetFloat(d->VariableName, def.value_or(0.0f));
}

bool CV_Data::GetBoolData(const std::string& key) {
  const RemoteConfigData* d = Declared(key);
  if (!d) return false;
  bool def = CV_Utils::StringToBool(d->DefaultValue);
  std::string lower = d->DefaultValue;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Case does not matter here, but spaces do: "TRUE" passes and " true" is reported.
  if (lower != "true" && lower != "false") ReportDefault(*d, "true or false", "false");
  // Booleans are stored as integers, and only 1 counts as true.
  return PlayerPrefs::GetInt(d->VariableName, CV_Utils::BoolToInt(def)) == 1;
}

std::optional<std::string> CV_Data::GetStringData(const std::string& key) {
  const RemoteConfigData* d = Declared(key);
  if (!d) return std::nullopt;
  return PlayerPrefs::GetString(d->VariableName, d->DefaultValue);
}

// The text is handed on as it is, without a check that it is valid JSON.
std::optional<std::string> CV_Data::GetJsonData(const std::string& key) {
  return GetStringData(key);
}

void CV_Data::ResetReports() {
  g_reported.clear();
}

}  // namespace CorvaneSDK
