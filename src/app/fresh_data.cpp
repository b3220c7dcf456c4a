#include "app/fresh_data.h"

#include <filesystem>
#include <string_view>

#include "engine/platform/debug_log.h"
#include "engine/storage/data_folder_lock.h"
#include "photo/photo_cache.h"

namespace fs = std::filesystem;

namespace {

// The files the game writes into its data folder.
constexpr std::string_view kGameFiles[] = {
    "player.data",       "prefs.json",      "remote_config_active.json",
    "consent.json",      "analytics.jsonl", "analytics_second.jsonl",
    "attribution.jsonl", "log.txt",
};
// What it keeps beside them: the older log, an upload cursor, damaged copies, unfinished writes.
constexpr std::string_view kBesideSuffixes[] = {".1", ".acked", ".damaged", ".tmp-"};

bool IsGameFile(std::string_view name) {
  for (std::string_view f : kGameFiles) {
    if (name == f) return true;
    if (name.size() <= f.size() || name.substr(0, f.size()) != f) continue;
    std::string_view rest = name.substr(f.size());
    for (std::string_view s : kBesideSuffixes)
      if (rest.substr(0, s.size()) == s) return true;
  }
  return false;
}

}  // namespace

FreshDataResult RemoveGameData(const std::string& dir) {
  FreshDataResult r;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string();
    if (name == engine::DataFolderLock::kFileName) continue;
    // only files and links of the game's names: a folder of that name is not the game's to empty
    std::error_code kind;
    bool folder = e.is_directory(kind) && !e.is_symlink(kind);
    std::error_code gone;
    if (IsGameFile(name) && !folder && fs::remove(e.path(), gone))
      ++r.removed;
    else
      ++r.kept;
  }
  if (r.kept > 0)
    engine::Debug::Log("Fresh start: removed " + std::to_string(r.removed) + " of the game's files from " +
                       dir + "; left " + std::to_string(r.kept) + " other entries alone");
  return r;
}

int RemoveCachedPhotos(const std::string& dir) {
  const int removed = PhotoCache::RemoveOtherPhotos(dir, "");
  if (removed > 0)
    engine::Debug::Log("Fresh start: removed " + std::to_string(removed) + " photos from " + dir);
  return removed;
}
