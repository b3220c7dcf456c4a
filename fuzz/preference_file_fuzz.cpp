// Bytes as the preference file: opening must never crash, and what it kept
// must read back the same after it is written and opened again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/debug_log.h"
#include "engine/storage/player_prefs.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path dir = fs::temp_directory_path() / ("preference_fuzz_" + std::to_string(::getpid()));
  static bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  const std::string file = (dir / "prefs.json").string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<long>(size));

  engine::PlayerPrefs::Open(file);
  // the game's own keys, of each kind
  int hearts = engine::PlayerPrefs::GetInt("TotalHeart", -7);
  float volume = engine::PlayerPrefs::GetFloat("volume", -7.5f);
  std::string version = engine::PlayerPrefs::GetString("currentVersion", "none");
  engine::PlayerPrefs::SetInt("probe", 1);  // forces a write
  engine::PlayerPrefs::Close();

  engine::PlayerPrefs::Open(file);
  bool same = engine::PlayerPrefs::GetInt("TotalHeart", -7) == hearts &&
              engine::PlayerPrefs::GetFloat("volume", -7.5f) == volume &&
              engine::PlayerPrefs::GetString("currentVersion", "none") == version &&
              engine::PlayerPrefs::GetInt("probe", 0) == 1;
  engine::PlayerPrefs::Close();
  if (!same) std::abort();
  return 0;
}
