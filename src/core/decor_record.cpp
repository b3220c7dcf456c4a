/*
 * Keeps one decoration category in memory and mirrors it as JSON text in the preference store.
 * Load starts from a fresh record, remembers the save name and parses any stored text over it; the
 * changing methods then edit a field and rewrite the whole record through Save. Load has to come
 * first, because Save refuses to write without a save name.
 */
#include "core/decor_record.h"

#include <algorithm>
#include <limits>

#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/json_value.h"
#include "engine/storage/player_prefs.h"

using engine::PlayerPrefs;

namespace {

bool Has(const std::vector<std::int32_t>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Keeps the lists free of duplicates and in the order the ids were first added.
void AddOnce(std::vector<std::int32_t>& list, int id) {
  if (!Has(list, id)) list.push_back(id);
}

bool IsId(const engine::JsonValue& v) {
  if (!v.IsInteger()) return false;
  // Compared as 64-bit, so 3000000000 is refused instead of being cut down to a wrong 32-bit id.
  const auto n = v.GetInt64();
  return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

// Reads one id list; [3,3,5] gives 3 and 5. On a bad element it returns false with the earlier ids
// already in `out`, so callers pass a scratch record.
bool ReadIds(const engine::JsonValue& j, const char* key, std::vector<std::int32_t>& out, std::string* why) {
  const engine::JsonValue list = j.Find(key);
  if (!list) return true;  // an absent list is an empty one
  if (!list.IsArray()) return *why = std::string(key) + " is not a list", false;
  for (const engine::JsonValue& v : list.Elements()) {
    if (!IsId(v)) return *why = std::string(key) + " holds something other than an id", false;
    AddOnce(out, v.GetInt());
  }
  return true;
}

std::string IdList(const std::vector<std::int32_t>& ids) {
  std::string out = "[";
  // The comma goes before each id but the first: 1 and 4 give "[1,4]", no ids give "[]".
  for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
  return out + "]";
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
  return "{\"ListUnlockedId\":" + IdList(ListUnlockedId) + ",\"ListClickedId\":" + IdList(ListClickedId) +
         ",\"CurrentUseId\":" + std::to_string(CurrentUseId) + "}";
}

bool DecorRecord::FromJson(const std::string& text, DecorRecord& out, std::string* why) {
  std::string local;
  // Callers may pass null for the reason; pointing at a local string lets the code below write it
  // unconditionally.
  if (!why) why = &local;
  const engine::JsonValue j = engine::JsonValue::Parse(text, why);
  if (j.IsDiscarded()) return false;
  if (!j.IsObject()) return *why = "not an object", false;
  // Everything is read into a separate record and moved over at the end, so a failure leaves `out`
  // as it was.
  DecorRecord r;
  if (!ReadIds(j, "ListUnlockedId", r.ListUnlockedId, why)) return false;
  if (!ReadIds(j, "ListClickedId", r.ListClickedId, why)) return false;
  const engine::JsonValue cur = j.Find("CurrentUseId");
  // Without this key the id in use stays 0, not the freshUseId given to Load.
  if (cur) {
    if (!IsId(cur)) return *why = "CurrentUseId is not an id", false;
    r.CurrentUseId = cur.GetInt();
  }
  // The text does not contain the save name; without this copy the move would erase it and later
  // saves would be refused.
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
  // Save writes the path form only, so a record found under the bare name moves to the new key
  // with its first change.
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
