#include "engine/platform/build_settings.h"

#include <filesystem>

#include "engine/platform/debug_log.h"
#include "engine/storage/file_read.h"
#include "engine/storage/json_limits.h"

namespace engine {

namespace {
nlohmann::json g_settings = nlohmann::json::object();
}

void BuildSettings::Load(const std::string& path) {
  FileRead file = ReadWholeFile(path, kAssetJsonMaxBytes);
  if (!file.ok()) {
    Debug::LogWarning("Build settings not read: " + path + " " + file.why);
    return;
  }
  std::string why = "is not a JSON object";
  nlohmann::json j = ParseJsonLimited(file.text(), &why);
  if (!j.is_object()) {
    Debug::LogError("Build settings are refused: " + path + " " + why);
    return;
  }
  g_settings = std::move(j);
}

void BuildSettings::LoadDefault() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path beside = exe.parent_path() / "build_settings.json";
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
  return it != g_settings.end() && it->is_number_integer() ? it->get<int>() : def;
}

bool BuildSettings::GetBool(const std::string& k, bool def) {
  auto it = g_settings.find(k);
  return it != g_settings.end() && it->is_boolean() ? it->get<bool>() : def;
}

const nlohmann::json& BuildSettings::All() {
  return g_settings;
}
void BuildSettings::Set(nlohmann::json s) {
  g_settings = std::move(s);
}

bool BuildSettings::Override(const std::string& assignment) {
  size_t eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  std::string key = assignment.substr(0, eq), text = assignment.substr(eq + 1);
  nlohmann::json v = ParseJsonLimited(text);
  g_settings[key] = v.is_discarded() ? nlohmann::json(text) : v;
  return true;
}

}  // namespace engine
