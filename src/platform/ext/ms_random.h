#pragma once

#include <cstdint>

namespace Tarnwick {

// The linear congruential generator of the Microsoft C runtime: the same seed gives the same 15-bit values.
class MSRandom {
 public:
  // Seeded from the local time.
  MSRandom();
  explicit MSRandom(int64_t seed) : seed(seed) {}

  int Next();
  // Below max; a max of 0 sets no limit.
  int Next(int max);
  // From min up to, but without, max.
  int Next(int min, int max);
  int64_t RandomTable() { return Next(); }

  int64_t seed;
};

}  // namespace Tarnwick
