// The one seeded random source of the game (set by --seed), so headless runs
// and tests repeat exactly.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  /// Reseeds the shared source.
  static void InitState(std::uint64_t seed);
  /// Integer in [minInclusive, maxInclusive], both ends included.
  static int RangeInclusive(int minInclusive, int maxInclusive);
  /// Integer in [minInclusive, maxExclusive); gives minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// Float in [min, max].
  static float Range(float min, float max);
  /// Float in [0, 1].
  static float value();
  static std::mt19937_64& Engine();
};

}  // namespace engine
