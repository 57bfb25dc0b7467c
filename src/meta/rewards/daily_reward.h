#pragma once

#include "engine/prelude.h"

namespace Tarnwick {

// The bookkeeping of day-numbered rewards, for a game to build its own calendar on: which day is due and
// which days were taken. Days count from 1.
class DailyReward {
 public:
  // When the next reward is due: 24 hours after the last, or on the next calendar day.
  enum class TIME_TYPE { HOUR_24, DAY_1 };

  struct Rules {
    // The calendar starts over when it has run out.
    bool isRepeatDailyReward = false;
    // Days that the player misses wait for them, instead of being skipped.
    bool isProgressive = false;
    TIME_TYPE timeType = TIME_TYPE::HOUR_24;
    int limit = 7;
  };
  static inline PerRun<Rules> rules;

  static constexpr int kNoDay = -1;

  static bool IsRewardDay();
  // The day that is due, or kNoDay once the calendar has run out.
  static int GetRewardDay();
  static void MarkTodayReward();
  static bool HasRecivedReward(int day);
  static void ResetRewardDays();

 private:
  static int FirstOpenDay();
  static int DayByCalendar();
};

}  // namespace Tarnwick
