#pragma once

#include <string_view>

// Spreads the start of a feature over some days: new players get it at once, the others on a day that follows
// from their device.
class IncrementalUpdate {
 public:
  // A number below `range` that is stable for this device; without a range, of any size.
  static int GetSeedIdx(int range);
  // The first question fixes the start, and stores it under the feature's id.
  static bool IsActive(std::string_view featureId, int days);
};
