#pragma once

#include <vector>

// Reports that a player came back on a certain day after the install.
class FirebaseEvent {
 public:
  // Each of the days is reported at most once.
  static void RetentionEvent(const std::vector<int>& daysToCheck);
};
