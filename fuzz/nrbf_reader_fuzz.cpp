// Feeds arbitrary bytes to the profile-format reader: it must never crash,
// hang or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "engine/storage/nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto obj = engine::ReadNrbf(data, size);
  if (obj) {
    auto again = engine::WriteNrbf(*obj);
    (void)again;
  }
  return 0;
}
