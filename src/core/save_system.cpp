#include "core/save_system.h"

#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/file_read.h"

using engine::Debug;

std::string SaveSystem::FilePath() {
  return engine::Application::persistentDataPath() + "/player.data";
}

std::vector<std::uint8_t> SaveSystem::Serialize(const PlayerData& data) {
  std::string lib = engine::BuildSettings::GetString(
      "libraryName", "GlossmereGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  return engine::WriteNrbf(data.ToNrbf(lib));
}

bool SaveSystem::savePlayer(const PlayerData& data) {
  return engine::WriteFileAtomic(FilePath(), Serialize(data));
}

std::optional<PlayerData> SaveSystem::loadPlayer() {
  std::string path = FilePath();
  engine::FileRead file = engine::ReadWholeFile(path, engine::kProfileMaxBytes);
  if (file.missing()) {
    Debug::Log("Save not found!!");
    return std::nullopt;
  }
  std::string why = file.why;
  if (file.ok()) {
    auto obj = engine::ReadNrbf(file.bytes.data(), file.bytes.size(), &why);
    if (obj) {
      if (auto d = PlayerData::FromNrbf(*obj, &why)) return d;
    }
  }
  Debug::LogError("Profile " + path + " " + why + "; " + engine::KeepAsDamagedNote(path) +
                  ", starting from defaults");
  return std::nullopt;
}
