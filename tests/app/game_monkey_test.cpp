#include <cstdlib>

#include "support/monkey/monkey.h"

namespace {

// scripts/monkey sets these for a long run; CI runs the short one.
int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return text::ParseInt(value ? value : "").value_or(fallback);
}

TEST(GameMonkey, AlwaysLeavesAWayIntoALevel) {
  Monkey monkey(FromEnvironment("CARDMERE_MONKEY_SEED", 1));
  monkey.Play(FromEnvironment("CARDMERE_MONKEY_INPUTS", 3000));
}

struct Stretch {
  uint64_t seed;
  int inputs;
};

void PrintTo(const Stretch& stretch, std::ostream* out) {
  *out << fmt::format("seed {}, {} inputs", stretch.seed, stretch.inputs);
}

// More lives for CI, each a test of its own so that they run side by side. Seed 33 once met, at its input
// 7803, the hammer's lesson, which waits for the hammer alone.
class GameMonkeyOfSeed : public testing::TestWithParam<Stretch> {};

TEST_P(GameMonkeyOfSeed, AlwaysLeavesAWayIntoALevel) {
  Monkey monkey(GetParam().seed);
  monkey.Play(GetParam().inputs);
}

std::string NameOf(const testing::TestParamInfo<Stretch>& stretch) {
  return fmt::format("Seed{}", stretch.param.seed);
}

INSTANTIATE_TEST_SUITE_P(More, GameMonkeyOfSeed,
                         testing::Values(Stretch{2, 3000}, Stretch{3, 3000}, Stretch{4, 3000},
                                         Stretch{5, 3000}, Stretch{6, 3000}, Stretch{7, 3000},
                                         Stretch{8, 3000}, Stretch{9, 3000}, Stretch{33, 8000}),
                         NameOf);

}  // namespace
