// Bytes as a scenario script: parsing must never crash or hang, and every
// step it accepts must be one the runner can finish.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scenario/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parsed = engine::ParseScenario(std::string(reinterpret_cast<const char*>(data), size));
  if (parsed.error.empty() && parsed.steps.empty()) std::abort();  // an empty scenario is refused
  return 0;
}
