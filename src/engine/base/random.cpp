/*
 * A SplitMix64 generator: the ranges draw on Next, so equal seeds and equal calls give equal
 * numbers.
 */
#include "engine/base/random.h"

#include "engine/base/per_run.h"

namespace engine {

Random& Random::Shared() {
  static PerRun<Random> shared;
  return *shared;
}

// SplitMix64.
uint64_t Random::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int Random::Between(int first, int last) {
  if (last <= first) return first;
  // Widened first, because the full int range has 2^32 numbers, too many for an int.
  const auto count = static_cast<uint64_t>(int64_t{last} - first + 1);
  return static_cast<int>(first + static_cast<int64_t>(Next() % count));
}

float Random::Range(float low, float high) {
  constexpr int kFloatBits = 24;
  // A float holds the top 24 bits exactly.
  return low + (high - low) * static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace engine
