/*
 * Holds the settings as one JSON object in memory, filled from a file and then adjusted by single
 * assignments. A load replaces the whole object, and only after the file has passed the checks, so
 * a refused file leaves the earlier values in place. Overrides therefore have to come after
 * loading, or they are lost. The typed getters look at top-level keys and fall back to the default
 * when the key is missing or holds another type.
 */
#include "engine/platform/build_settings.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/debug_log.h"
#include "engine/platform/internal/build_settings_json.h"
#include "engine/platform/internal/json_value_access.h"

namespace engine {

namespace {
// Must stay an object: Override inserts by key, which the library refuses on an array or a plain
// value.
nlohmann::json g_settings = nlohmann::json::object();
constexpr std::uintmax_t kMaxBytes = 1u << 20;
constexpr int kMaxDepth = 64;

// Parses without keeping anything nested deeper than kMaxDepth (copying or dumping such a value would
// overflow the stack); `tooDeep` says whether something was left out.
nlohmann::json ParseShallow(const std::string& text, bool* tooDeep) {
  // The library passes the number of containers around a value, so one inside 64 arrays passes and
  // one inside 65 is dropped. Parsing goes on after a drop, hence the flag.
  auto keep = [tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth <= kMaxDepth) return true;
    *tooDeep = true;
    return false;
  };
  // The last argument turns exceptions off; malformed text yields a discarded value.
  return nlohmann::json::parse(text, keep, false);
}
}  // namespace

void BuildSettings::Load(const std::string& path) {
  // this folder sits below the storage helpers, so the checks are made here: a regular file of a sane size
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec || !std::filesystem::is_regular_file(path, ec) || size > kMaxBytes) {
    Debug::LogWarning("Build settings not read: " + path +
                      (ec ? " does not exist" : " is not a regular file under 1 MB"));
    return;
  }
  std::string text;
  try {  // a read error throws from the stream buffer
    std::ifstream f(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  } catch (const std::exception& e) {
    Debug::LogWarning("Build settings not read: " + path + ": " + e.what());
    return;
  }
  bool tooDeep = false;
  nlohmann::json j = ParseShallow(text, &tooDeep);
  if (j.is_discarded() || !j.is_object() || tooDeep) {
    Debug::LogError("Build settings are refused: " + path +
                    (tooDeep ? " nests deeper than 64 levels" : " is not a JSON object"));
    return;
  }
  g_settings = std::move(j);
}

void BuildSettings::LoadDefault() {
  std::error_code ec;
  // On Linux this link names the running executable, whatever the working directory is.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path beside = exe.parent_path() / "build_settings.json";
  // The error is tested first: a failed read leaves an empty path, and the bare file name would
  // then be looked up in the working directory. A file found here is final, even if Load refuses
  // it.
  if (!ec && std::filesystem::exists(beside)) return Load(beside.string());
#ifdef SALON_SETTINGS_FILE
  Load(SALON_SETTINGS_FILE);
#endif
}

std::string BuildSettings::GetString(const std::string& k, const std::string& def) {
  auto it = g_settings.find(k);
  return it != g_settings.end() && it->is_string() ? it->get<std::string>() : def;
}

int BuildSettings::GetInt(const std::string& k, int def) {
  auto it = g_settings.find(k);
  // No conversion is tried: 3.5 and "3" both give the default.
  return it != g_settings.end() && it->is_number_integer() ? it->get<int>() : def;
}

bool BuildSettings::GetBool(const std::string& k, bool def) {
  auto it = g_settings.find(k);
  return it != g_settings.end() && it->is_boolean() ? it->get<bool>() : def;
}

JsonValue BuildSettings::Get(const std::string& k) {
  auto it = g_settings.find(k);
  return it == g_settings.end() ? JsonValue() : JsonValueAccess::Own(*it);
}

const nlohmann::json& BuildSettingsJson() {
  return g_settings;
}
void SetBuildSettingsJson(nlohmann::json s) {
  g_settings = std::move(s);
}

bool BuildSettings::Override(const std::string& assignment) {
  size_t eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  // Splits at the first "=", so "a=b=c" sets a to "b=c".
  std::string key = assignment.substr(0, eq), text = assignment.substr(eq + 1);
  bool tooDeep = false;
  nlohmann::json v = ParseShallow(text, &tooDeep);
  // "N=5" stores a number, which GetString then ignores; 'N="5"' stores text. "N=" stores empty
  // text, since nothing does not parse.
  g_settings[key] = v.is_discarded() || tooDeep ? nlohmann::json(text) : v;
  return true;
}

}  // namespace engine
