// Writes and reads the profile file "player.data" in the private data
// folder. The file is replaced atomically, so a crash mid-save keeps the
// previous profile; a file that exists but cannot be read is kept beside as
// "player.data.damaged" (".damaged.2" and on for later ones) before the
// caller falls back to defaults; one that cannot even be moved aside is
// never written over: no profile is saved that run.
#pragma once
#include <optional>
#include <string>

#include "core/player_data.h"

class SaveSystem {
 public:
  /// Full path of the profile file.
  static std::string FilePath();
  /// Writes the record, replacing the whole file; false (with a log line) when the disk refuses or the
  /// loaded file could neither be read nor kept aside.
  static bool savePlayer(const PlayerData& data);
  /// The stored record; nothing when there is no file ("Save not found!!") or it cannot be read.
  static std::optional<PlayerData> loadPlayer();
  /// The serialised bytes of a record (the library name comes from the build settings).
  static std::vector<std::uint8_t> Serialize(const PlayerData& data);
};
