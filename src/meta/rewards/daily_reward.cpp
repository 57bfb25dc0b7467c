/*
 * Keeps the state of day-numbered rewards in the preferences: one flag per day taken, and the
 * moment of the last reward. IsRewardDay decides from that moment whether anything is due, and
 * GetRewardDay then works out the day number.
 */
#include "meta/rewards/daily_reward.h"

#include "platform/diagnostics/debugger.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kTimeKey = "TarnwickDailyRewardDateTime";

std::string DayKey(int day) { return fmt::format("TarnwickDailyReward{}", day); }

}  // namespace

bool DailyReward::IsRewardDay() {
  const auto last = Prefs::GetDate(kTimeKey);
  if (!last) return true;
  // After a reward at 23:50, this mode opens the next one at midnight; the 24-hour mode waits
  // until past 23:50 the next day.
  if (rules->timeType == TIME_TYPE::DAY_1) return last->Date() != Clock::Today();
  return last->AddDays(1) < Clock::Now();
}

int DailyReward::GetRewardDay() {
  Debugger::Assert(IsRewardDay(), "DailyReward.GetRewardDay : IsRewardDay false");
  const int day = rules->isProgressive ? FirstOpenDay() : DayByCalendar();
  if (day <= rules->limit) return day;
  if (!rules->isRepeatDailyReward) return kNoDay;
  ResetRewardDays();
  return 1;
}

void DailyReward::MarkTodayReward() {
  // The day must be worked out before the new time is stored, because GetRewardDay reads the old
  // one.
  Prefs::SetInt(DayKey(GetRewardDay()), 1);
  Prefs::SetString(kTimeKey, Clock::Now().Format("yyyy/MM/dd HH:mm:ss"));
  Prefs::Flush();
}

bool DailyReward::HasRecivedReward(int day) { return Prefs::GetInt(DayKey(day)) > 0; }

void DailyReward::ResetRewardDays() {
  for (int day = 1; day <= rules->limit; ++day) Prefs::SetInt(DayKey(day), 0);
  Prefs::Flush();
}

int DailyReward::FirstOpenDay() {
  // With days 1 and 2 taken this gives 3. With every day taken it ends at limit + 1, which
  // GetRewardDay reads as run out.
  int day = 1;
  while (day <= rules->limit && HasRecivedReward(day)) ++day;
  return day;
}

int DailyReward::DayByCalendar() {
  const auto last = Prefs::GetDate(kTimeKey);
  if (!last) return 1;
  int highestTaken = kNoDay;
  for (int day = 1; day <= rules->limit; ++day) {
    if (HasRecivedReward(day)) highestTaken = day;
  }
  return highestTaken + (Clock::Now() - *last).WholeDays();
}

}  // namespace Tarnwick
