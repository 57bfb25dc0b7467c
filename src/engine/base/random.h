#pragma once

#include <cstdint>

namespace engine {

// A seeded source of chance that gives the same numbers with every compiler and library.
class Random {
 public:
  Random() = default;
  explicit Random(uint64_t seed) : state(seed) {}

  // The run's own source, seeded when the engine starts.
  static Random& Shared();

  uint64_t Next();
  // Uniform over first..last, both included; `first` when there is nothing to choose from.
  int Between(int first, int last);
  // Uniform over 0..count - 1.
  int Below(int count) { return Between(0, count - 1); }
  float Range(float low, float high);
  // A source of its own, seeded from this one.
  Random Fork() { return Random(Next()); }

 private:
  uint64_t state = 0;
};

}  // namespace engine
