#pragma once

#include "engine/prelude.h"

namespace Tarnwick {

// English phrases for how far a time is from now.
class DateTimeHelper {
 public:
  // As "Yesterday" or "In An Hour", for a time in UTC.
  static std::string GetFriendlyRelativeTime(DateTime dateTime);
  // As "3 Hrs" or "1 Day from Now", for a local time or for the span that has passed since one.
  static std::string ToRelativeDate(DateTime input) { return ToRelativeDate(Clock::Now() - input); }
  static std::string ToRelativeDate(TimeSpan span);
  // The last midnight, at or before `dt`, that began a day of that name.
  static DateTime StartOfWeek(DateTime dt, DayOfWeek startOfWeek);
};

}  // namespace Tarnwick
