// Bytes read as a profile, then written and read again: whatever profile the
// reader accepts must come back equal from its own stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/player_data.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  auto obj = engine::ReadNrbf(data, size);
  if (!obj) return 0;
  auto first = PlayerData::FromNrbf(*obj);
  if (!first) return 0;
  auto stream = engine::WriteNrbf(first->ToNrbf("GlossmereGame, Version=1.0.0.0"));
  auto back = engine::ReadNrbf(stream.data(), stream.size());
  if (!back) std::abort();  // our own stream must read
  auto second = PlayerData::FromNrbf(*back);
  if (!second || !(*second == *first)) std::abort();
  return 0;
}
