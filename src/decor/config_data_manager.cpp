/*
 * Loads four decoration catalogues from JSON and answers lookups by id. A shared ConfigDataManager
 * is created and filled on first use, and For picks the catalogue of a category. Loading drops the
 * old rows, so a missing or malformed source leaves an empty catalogue, while a row without a
 * usable id costs just that row.
 */
#include "decor/config_data_manager.h"

#include <limits>
#include <memory>

#include "engine/platform/debug_log.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"

using engine::Debug;

DecorConfigDataManager::DecorConfigDataManager(std::string jsonPath) : _jsonPath(std::move(jsonPath)) {}

void DecorConfigDataManager::Init() {
  auto asset = engine::Resources::Load<engine::TextAsset>(_jsonPath);
  if (!asset) {
    Debug::LogError("The decoration catalogue " + _jsonPath + " is missing; its tab stays empty");
    _rows.clear();
    return;
  }
  InitFromText(asset->text);
}

void DecorConfigDataManager::InitFromText(const std::string& text) {
  _rows.clear();
  std::string why;
  const engine::JsonValue arr = engine::JsonValue::Parse(text, &why);
  if (arr.IsDiscarded() || !arr.IsArray()) {
    Debug::LogError("The decoration catalogue " + _jsonPath + " is not a list of rows" +
                    (why.empty() ? "" : " (" + why + ")"));
    return;
  }
  for (const engine::JsonValue& row : arr.Elements()) {
    // Checked ahead of JsonInt, whose fallback of 0 could otherwise pass for a real id.
    if (!row.Find("Id").IsInteger()) {
      Debug::LogError("A row of " + _jsonPath + " has no whole-number Id; skipped");
      continue;
    }
    DecorConfigData d;
    d.Id = engine::JsonInt(row, "Id", 0, _jsonPath);
    d.Status = engine::JsonInt(row, "Status", 0, _jsonPath);
    d.Cost = engine::JsonInt(row, "Cost", 0, _jsonPath);
    d.IsNew = engine::JsonBool(row, "IsNew", false, _jsonPath);
    // Looks through the rows accepted so far, which keeps ids unique in the table.
    if (GetConfigDataById(d.Id) != nullptr) {
      Debug::LogError(_jsonPath + " lists id " + std::to_string(d.Id) + " twice; the first row is kept");
      continue;
    }
    _rows.push_back(d);
  }
}

// The result points into the row vector, so it must not be kept across another Init or
// InitFromText.
const DecorConfigData* DecorConfigDataManager::GetConfigDataById(int id) const {
  for (const auto& r : _rows)
    if (r.Id == id) return &r;
  return nullptr;
}

// With rows 3 and 5, id 4 is shown as 3; an empty catalogue gives -1.
int DecorConfigDataManager::ShownId(int id) const {
  if (GetConfigDataById(id)) return id;
  return _rows.empty() ? -1 : _rows.front().Id;
}

namespace {
std::unique_ptr<ConfigDataManager>& Slot() {
  static std::unique_ptr<ConfigDataManager> s;
  return s;
}
}  // namespace

ConfigDataManager& ConfigDataManager::Instance() {
  auto& s = Slot();
  if (!s) {
    s = std::make_unique<ConfigDataManager>();
    s->Init();
  }
  return *s;
}

// The next Instance call loads everything again; references and row pointers taken before this are
// dangling afterwards.
void ConfigDataManager::Reset() {
  Slot().reset();
}

void ConfigDataManager::Init() {
  BackgroundConfigDataManager.Init();
  TableConfigDataManager.Init();
  ChairConfigDataManager.Init();
  ToolConfigDataManager.Init();
}

DecorConfigDataManager& ConfigDataManager::For(DecorIndex index) {
  switch (index) {
    case DecorIndex::BG:
      return BackgroundConfigDataManager;
    case DecorIndex::TABLE:
      return TableConfigDataManager;
    case DecorIndex::CHAIR:
      return ChairConfigDataManager;
    default:
      // Values without a case of their own end up here.
      return ToolConfigDataManager;
  }
}
