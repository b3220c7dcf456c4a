#include "core/save_system.h"

#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/atomic_file.h"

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
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    Debug::Log("Save not found!!");
    return std::nullopt;
  }
  auto bytes = engine::ReadFileBytes(path);
  std::string why = "cannot be read";
  if (bytes) {
    auto obj = engine::ReadNrbf(bytes->data(), bytes->size(), &why);
    if (obj) {
      if (auto d = PlayerData::FromNrbf(*obj, &why)) return d;
    }
  }
  Debug::LogError("Profile " + path + " " + why + "; " + engine::KeepAsDamagedNote(path) +
                  ", starting from defaults");
  return std::nullopt;
}
