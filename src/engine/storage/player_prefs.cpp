/*
 * Keeps preferences in one in-memory map of int, float or string values and mirrors it to a JSON
 * file. Open fills the map, sets and deletes change it and raise a dirty flag, and Flush, Save or
 * Close hand the whole map to Persist. A failed write raises the flag again and starts a growing
 * wait, which Flush honours but Save and Close do not. The state lives in file-level globals
 * without a lock, so calls must not overlap between threads. Open clears the map, so it has to
 * come before the first set.
 */
#include "engine/storage/player_prefs.h"

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/platform/debug_log.h"
#include "engine/platform/internal/json_parse.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/file_read.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;
std::map<std::string, Value> g_values;
std::string g_path;
bool g_dirty = false;
// Set when the file is there but could neither be read nor moved aside: writing would destroy it.
bool g_readOnly = false;
// After a failed write (a full disk, say) the values stay pending and the frame loop tries again, waiting
// longer after each failure so a lasting fault logs a line now and then rather than every frame.
using Clock = std::chrono::steady_clock;
Clock::time_point g_retryAt{};
Clock::duration g_retryWait{};
constexpr auto kFirstRetryWait = std::chrono::seconds(1);
constexpr auto kLongestRetryWait = std::chrono::seconds(32);

// Persist reads a zero wait as "no earlier failure", so after this the next failed write starts
// again from one second.
void ForgetFailures() {
  g_retryAt = {};
  g_retryWait = {};
}

// Writes the whole map, not just the changed keys. The dirty flag is cleared up front and raised
// again only on failure; with no path or in read-only mode it therefore stays clear, and Flush
// does not come back every frame for a write that cannot happen.
bool Persist() {
  g_dirty = false;
  if (g_path.empty() || g_readOnly) return true;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : g_values) {
    // The type name is stored beside the value, as in {"volume": {"float": 1.0}}, so ReadEntry
    // restores the same variant type without guessing from how the number is written.
    if (auto* i = std::get_if<int>(&v))
      j[k] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&v))
      j[k] = {{"float", *f}};
    else
      j[k] = {{"string", std::get<std::string>(v)}};
  }
  // text that is not UTF-8 is written with replacement characters rather than failing the whole file
  if (WriteFileAtomic(g_path, j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace))) {
    ForgetFailures();
    return true;
  }
  g_dirty = true;
  // Failures in a row give waits of 1, 2, 4, 8, 16 and 32 seconds, then 32 each time.
  g_retryWait = g_retryWait == Clock::duration{}
                    ? Clock::duration(kFirstRetryWait)
                    : std::min<Clock::duration>(g_retryWait * 2, kLongestRetryWait);
  g_retryAt = Clock::now() + g_retryWait;
  Debug::LogWarning("Preferences not saved; trying again in " +
                    std::to_string(std::chrono::duration_cast<std::chrono::seconds>(g_retryWait).count()) +
                    " s");
  return false;
}

void Changed() {
  g_dirty = true;
}

// One stored entry, checked on its own: a bad entry costs only its key.
std::optional<Value> ReadEntry(const std::string& key, const nlohmann::json& v) {
  auto drop = [&](const std::string& why) -> std::optional<Value> {
    Debug::LogWarning("Preference " + key + " dropped: " + why);
    return std::nullopt;
  };
  // An entry with two types, such as {"int": 1, "float": 2}, is ambiguous and is dropped as well.
  if (!v.is_object() || v.size() != 1) return drop("not one typed value");
  if (v.contains("int")) {
    const auto& n = v["int"];
    if (!n.is_number_integer()) return drop("an int entry holds " + n.dump());
    // The parser holds non-negative integers as unsigned, and those above the signed 64-bit range
    // would turn negative if read as int64, so each kind is compared in its own type. For example,
    // 3000000000 becomes 2147483647 and -3000000000 becomes -2147483648.
    if (n.is_number_unsigned() ? n.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                               : (n.get<std::int64_t>() > INT_MAX || n.get<std::int64_t>() < INT_MIN)) {
      int clamped = n.is_number_unsigned() || n.get<std::int64_t>() > 0 ? INT_MAX : INT_MIN;
      Debug::LogWarning("Preference " + key + " holds " + n.dump() + ", beyond a 32-bit int; clamped to " +
                        std::to_string(clamped));
      return clamped;
    }
    return static_cast<int>(n.get<std::int64_t>());
  }
  if (v.contains("float")) {
    const auto& n = v["float"];
    if (!n.is_number()) return drop("a float entry holds " + n.dump());
    double d = n.get<double>();
    // The range is checked while the number is still a double: 1e39 is finite there but exceeds
    // FLT_MAX (about 3.4e38), so it is dropped before the narrowing cast.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return drop(n.dump() + " is beyond a float");
    return static_cast<float>(d);
  }
  if (v.contains("string")) {
    if (!v["string"].is_string()) return drop("a string entry holds " + v["string"].dump());
    return v["string"].get<std::string>();
  }
  return drop("unknown value type " + v.begin().key());
}

// Returns false only when the text as a whole is not a JSON object; bad single entries still count
// as success. Values collect in a local map first, so a false return leaves g_values untouched.
bool Parse(const std::vector<std::uint8_t>& bytes) {
  std::string why;
  nlohmann::json j =
      ParseJsonLimited(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (j.is_discarded() || !j.is_object()) return false;
  std::map<std::string, Value> values;
  bool dropped = false;
  for (auto& [k, v] : j.items()) {
    if (auto value = ReadEntry(k, v))
      values[k] = std::move(*value);
    else
      dropped = true;
  }
  g_values = std::move(values);
  // a clamped or dropped entry is written back in its checked form at the first flush
  g_dirty = dropped;
  return true;
}

}  // namespace

// Replaces whatever the store held without writing it, so pending values of an earlier file need a
// Close first. A missing file keeps the path set, and the first write creates it.
void PlayerPrefs::Open(const std::string& path) {
  g_values.clear();
  g_path = path;
  g_dirty = false;
  g_readOnly = false;
  ForgetFailures();
  FileRead file = ReadWholeFile(path, kPreferencesMaxBytes);
  if (file.missing()) return;  // first run
  if (file.ok() && Parse(file.bytes)) return;
  std::string why = file.ok() ? " is damaged" : " cannot be read (" + file.why + ")";
  // Once the old file has been moved aside the path is free, so later saves may write there; only
  // a failed move turns on read-only mode.
  auto kept = KeepAsDamaged(path);
  if (kept) {
    Debug::LogError("Preference file " + path + why + "; kept as " + *kept + ", starting from defaults");
  } else {
    g_readOnly = true;
    Debug::LogError("Preference file " + path + why +
                    " and cannot be moved aside; starting from defaults and saving nothing this run");
  }
  g_values.clear();
  g_dirty = false;
}

void PlayerPrefs::Close() {
  if (g_dirty) Persist();  // the last chance, so no waiting out an earlier failure
  g_values.clear();
  g_path.clear();
  g_dirty = false;
  g_readOnly = false;
}

std::string PlayerPrefs::filePath() {
  return g_path;
}

// Setting an equal value of the same type leaves the store clean, so code may set every frame
// without causing writes. A value of another type under the key is replaced, type included.
void PlayerPrefs::SetInt(const std::string& k, int v) {
  auto it = g_values.find(k);
  if (it != g_values.end() && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == v)
    return;
  g_values[k] = v;
  Changed();
}

// There is no conversion between types: a key last set with SetFloat gives `def` here, even if it
// holds 3.0.
int PlayerPrefs::GetInt(const std::string& k, int def) {
  auto it = g_values.find(k);
  if (it == g_values.end()) return def;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return def;
}

void PlayerPrefs::SetFloat(const std::string& k, float v) {
  if (!std::isfinite(v)) {
    // the file cannot hold it, and a file that does not read back loses every value
    Debug::LogError("Preference " + k + " not set: " + std::to_string(v) + " is not a finite number");
    return;
  }
  auto it = g_values.find(k);
  if (it != g_values.end() && std::holds_alternative<float>(it->second) && std::get<float>(it->second) == v)
    return;
  g_values[k] = v;
  Changed();
}

float PlayerPrefs::GetFloat(const std::string& k, float def) {
  auto it = g_values.find(k);
  if (it == g_values.end()) return def;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return def;
}

void PlayerPrefs::SetString(const std::string& k, const std::string& v) {
  auto it = g_values.find(k);
  if (it != g_values.end() && std::holds_alternative<std::string>(it->second) &&
      std::get<std::string>(it->second) == v)
    return;
  g_values[k] = v;
  Changed();
}

std::string PlayerPrefs::GetString(const std::string& k, const std::string& def) {
  auto it = g_values.find(k);
  if (it == g_values.end()) return def;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return def;
}

bool PlayerPrefs::HasKey(const std::string& k) {
  return g_values.count(k) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& k) {
  // Deleting an absent key changes nothing and causes no write.
  if (g_values.erase(k)) Changed();
}

void PlayerPrefs::DeleteAll() {
  g_values.clear();
  Changed();
}

// Writes even when nothing is pending, and ignores the wait after an earlier failure.
bool PlayerPrefs::Save() {
  return Persist();
}

bool PlayerPrefs::Flush() {
  if (!g_dirty) return true;
  // Still inside the wait after a failed write: the values stay pending and the disk is not
  // touched.
  if (Clock::now() < g_retryAt) return false;
  return Persist();
}

bool PlayerPrefs::pendingWrite() {
  return g_dirty;
}

bool PlayerPrefs::savingRefused() {
  return g_readOnly;
}

}  // namespace engine
