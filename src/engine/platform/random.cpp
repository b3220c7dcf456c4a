/*
 * Draws integers and floats from one shared generator, so every draw shifts what later callers
 * get.
 */
#include "engine/platform/random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 e(12345);
  return e;
}

void Random::InitState(std::uint64_t seed) {
  Engine().seed(seed);
}

int Random::RangeInclusive(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(Engine());
}

int Random::Range(int lo, int hiExclusive) {
  // An empty range returns without drawing, leaving the sequence where it was.
  if (hiExclusive <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(Engine());
}

float Random::Range(float lo, float hi) {
  if (hi < lo) std::swap(lo, hi);
  return lo + (hi - lo) * value();
}

float Random::value() {
  // Rounding to float can turn a double just under 1 into exactly 1.
  return static_cast<float>(std::generate_canonical<double, 53>(Engine()));
}

}  // namespace engine
