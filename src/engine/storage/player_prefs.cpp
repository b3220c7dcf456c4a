#include "engine/storage/player_prefs.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/platform/debug_log.h"
#include "engine/storage/atomic_file.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;
std::map<std::string, Value> g_values;
std::string g_path;

void Persist() {
  if (g_path.empty()) return;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : g_values) {
    if (auto* i = std::get_if<int>(&v))
      j[k] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&v))
      j[k] = {{"float", *f}};
    else
      j[k] = {{"string", std::get<std::string>(v)}};
  }
  WriteFileAtomic(g_path, j.dump(1));
}

bool Parse(const std::vector<std::uint8_t>& bytes) {
  nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  std::map<std::string, Value> values;
  for (auto& [k, v] : j.items()) {
    if (!v.is_object() || v.size() != 1) return false;
    if (v.contains("int") && v["int"].is_number_integer())
      values[k] = v["int"].get<int>();
    else if (v.contains("float") && v["float"].is_number())
      values[k] = v["float"].get<float>();
    else if (v.contains("string") && v["string"].is_string())
      values[k] = v["string"].get<std::string>();
    else
      return false;
  }
  g_values = std::move(values);
  return true;
}

}  // namespace

void PlayerPrefs::Open(const std::string& path) {
  g_values.clear();
  g_path = path;
  auto bytes = ReadFileBytes(path);
  if (!bytes) return;  // first run
  if (!Parse(*bytes)) {
    Debug::LogError("Preference file " + path + " is damaged; kept as " + path +
                    ".damaged, starting from defaults");
    KeepAsDamaged(path);
    g_values.clear();
  }
}

void PlayerPrefs::Close() {
  g_values.clear();
  g_path.clear();
}

std::string PlayerPrefs::filePath() {
  return g_path;
}

void PlayerPrefs::SetInt(const std::string& k, int v) {
  auto it = g_values.find(k);
  if (it != g_values.end() && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == v)
    return;
  g_values[k] = v;
  Persist();
}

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
  Persist();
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
  Persist();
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
  if (g_values.erase(k)) Persist();
}

void PlayerPrefs::DeleteAll() {
  g_values.clear();
  Persist();
}

void PlayerPrefs::Save() {
  Persist();
}

}  // namespace engine
