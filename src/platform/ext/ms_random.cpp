#include "platform/ext/ms_random.h"

#include "platform/diagnostics/debugger.h"

namespace Tarnwick {

MSRandom::MSRandom() : seed(static_cast<int64_t>(Clock::Now().SinceEpoch().TotalSeconds())) {}

int MSRandom::Next() {
  seed = static_cast<int64_t>(static_cast<uint64_t>(seed) * 214013 + 2531011);
  return static_cast<int>(seed >> 16 & 0x7fff);
}

int MSRandom::Next(int max) { return max == 0 ? Next() : Next() % max; }

int MSRandom::Next(int min, int max) {
  Debugger::Assert(max >= min, "Tarnwick.MSRandom - Min can not be larget than the Max.");
  const int value = Next();
  return max == min ? min : static_cast<int>(min + value % (int64_t{max} - min));
}

}  // namespace Tarnwick
