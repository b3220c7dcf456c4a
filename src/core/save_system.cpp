/*
 * Stores the profile as serialised NRBF bytes in one file and guards an unreadable one against
 * being overwritten. Loading goes from raw bytes to a generic object to the record; a failure at
 * any of these stages moves the file aside. When that move fails, loadPlayer remembers the path
 * and savePlayer refuses to write there, so the load has to come before the first save.
 */
#include "core/save_system.h"

#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/file_read.h"

using engine::Debug;

namespace {
// A profile that was there but could neither be read nor moved aside: saving over it would destroy it
// (while it is still there).
std::string g_refusedPath;
bool g_refusalSaid = false;
}  // namespace

std::string SaveSystem::FilePath() {
  return engine::Application::persistentDataPath() + "/player.data";
}

std::vector<std::uint8_t> SaveSystem::Serialize(const PlayerData& data) {
  std::string lib = engine::BuildSettings::GetString(
      "libraryName", "GlossmereGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  return engine::WriteNrbf(data.ToNrbf(lib));
}

bool SaveSystem::savePlayer(const PlayerData& data) {
  std::error_code ec;
  // With symlink_status a link whose target is gone still counts as present; once the entry is
  // removed, saving works again.
  if (!g_refusedPath.empty() && g_refusedPath == FilePath() &&
      std::filesystem::exists(std::filesystem::symlink_status(g_refusedPath, ec))) {
    if (!g_refusalSaid) Debug::LogError("Profile not saved this run: " + FilePath() + " is kept as it was");
    g_refusalSaid = true;
    return false;
  }
  return engine::WriteFileAtomic(FilePath(), Serialize(data));
}

std::optional<PlayerData> SaveSystem::loadPlayer() {
  std::string path = FilePath();
  // A new load judges the file afresh, so an earlier refusal and its one-time log line are reset.
  g_refusedPath.clear();
  g_refusalSaid = false;
  engine::FileRead file = engine::ReadWholeFile(path, engine::kProfileMaxBytes);
  if (file.missing()) {
    Debug::Log("Save not found!!");
    return std::nullopt;
  }
  // Holds the latest reason: the read error at first, then what ReadNrbf or FromNrbf reports.
  std::string why = file.why;
  if (file.ok()) {
    auto obj = engine::ReadNrbf(file.bytes.data(), file.bytes.size(), &why);
    if (obj) {
      if (auto d = PlayerData::FromNrbf(*obj, &why)) return d;
    }
  }
  auto kept = engine::KeepAsDamaged(path);
  if (!kept) g_refusedPath = path;
  Debug::LogError("Profile " + path + " " + why + "; " +
                  (kept ? "kept as " + *kept + ", starting from defaults"
                        : "it cannot be moved aside, so this run starts from defaults and saves no profile"));
  return std::nullopt;
}
