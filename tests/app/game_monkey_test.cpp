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

}  // namespace
