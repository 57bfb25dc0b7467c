#pragma once

#include <string_view>

// A count in the preferences that starts again from 0 when it is first looked at on a new day.
struct DailyCount {
  // Does not flush.
  int Today() const;

  std::string_view countKey;
  std::string_view dateKey;
};
