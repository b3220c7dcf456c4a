#include "core/decor_record.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/json_limits.h"
#include "engine/storage/player_prefs.h"

using engine::PlayerPrefs;

namespace {

bool Has(const std::vector<std::int32_t>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void AddOnce(std::vector<std::int32_t>& list, int id) {
  if (!Has(list, id)) list.push_back(id);
}

bool IsId(const nlohmann::json& v) {
  if (!v.is_number_integer()) return false;
  const auto n = v.get<std::int64_t>();
  return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

bool ReadIds(const nlohmann::json& j, const char* key, std::vector<std::int32_t>& out, std::string* why) {
  auto it = j.find(key);
  if (it == j.end()) return true;  // an absent list is an empty one
  if (!it->is_array()) return *why = std::string(key) + " is not a list", false;
  for (const auto& v : *it) {
    if (!IsId(v)) return *why = std::string(key) + " holds something other than an id", false;
    AddOnce(out, v.get<std::int32_t>());
  }
  return true;
}

}  // namespace

bool DecorRecord::IsUnlocked(int id) const {
  return Has(ListUnlockedId, id);
}
bool DecorRecord::IsClicked(int id) const {
  return Has(ListClickedId, id);
}
void DecorRecord::SetUnlocked(int id) {
  AddOnce(ListUnlockedId, id);
  Save();
}
void DecorRecord::SetClicked(int id) {
  AddOnce(ListClickedId, id);
  Save();
}
void DecorRecord::Use(int id) {
  CurrentUseId = id;
  Save();
}

std::string DecorRecord::KeyFor(const std::string& saveName) {
  return engine::Application::persistentDataPath() + "/" + saveName;
}

std::string DecorRecord::ToJson() const {
  nlohmann::ordered_json j;
  j["ListUnlockedId"] = ListUnlockedId;
  j["ListClickedId"] = ListClickedId;
  j["CurrentUseId"] = CurrentUseId;
  return j.dump();
}

bool DecorRecord::FromJson(const std::string& text, DecorRecord& out, std::string* why) {
  std::string local;
  if (!why) why = &local;
  nlohmann::json j = engine::ParseJsonLimited(text, why);
  if (j.is_discarded()) return false;
  if (!j.is_object()) return *why = "not an object", false;
  DecorRecord r;
  if (!ReadIds(j, "ListUnlockedId", r.ListUnlockedId, why)) return false;
  if (!ReadIds(j, "ListClickedId", r.ListClickedId, why)) return false;
  auto cur = j.find("CurrentUseId");
  if (cur != j.end()) {
    if (!IsId(*cur)) return *why = "CurrentUseId is not an id", false;
    r.CurrentUseId = cur->get<std::int32_t>();
  }
  r._saveName = out._saveName;
  out = std::move(r);
  return true;
}

void DecorRecord::Load(const std::string& saveName, int freshUseId) {
  DecorRecord fresh;
  fresh._saveName = saveName;
  fresh.CurrentUseId = freshUseId;
  *this = fresh;
  // older saves were kept under the bare name; the path form wins when both exist
  std::string key = KeyFor(saveName);
  if (!PlayerPrefs::HasKey(key)) key = saveName;
  if (!PlayerPrefs::HasKey(key)) return;
  const std::string text = PlayerPrefs::GetString(key, "");
  std::string why;
  if (!FromJson(text, *this, &why)) {
    *this = fresh;
    engine::Debug::LogWarning("The stored decoration record " + saveName + " cannot be read (" + why +
                              "); starting from a fresh one, the stored text stays until the next change");
  }
}

void DecorRecord::Save() const {
  if (_saveName.empty()) {
    engine::Debug::LogError("A decoration record without a save name cannot be saved");
    return;
  }
  PlayerPrefs::SetString(KeyFor(_saveName), ToJson());
}
