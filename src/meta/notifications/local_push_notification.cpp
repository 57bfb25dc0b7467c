/*
 * Registers the device's reminders under fixed ids, once the player's switch and the gift or deal
 * to announce have been checked. The daily series counts from a stored start day:
 * RegisterAllDailyPush sets it the first time, RegisterInActiveUserPush moves it to today, and
 * RegisterDailyPush reads it to find the days that are left. To keep the rest of an old week, call
 * RegisterDailyPush before RegisterInActiveUserPush.
 */
#include "meta/notifications/local_push_notification.h"

#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "core/localization/localization_manager.h"
#include "meta/rewards/daily7_reward_popup_handler.h"
#include "meta/rewards/daily_reward_popup_handler.h"
#include "meta/rewards/welcomeback_popup_handler.h"
#include "meta/stored_day.h"
#include "platform/alarm/alarm.h"

namespace {

using Tarnwick::Alarm;

constexpr std::string_view kAllowedKey = "SET_PUSH";
constexpr std::string_view kFirstSeriesKey = "DAILY_REWARD_PUSH";
constexpr StoredDay kSeriesStart{"DAILY_START_TIME", StoredDay::kSlashes};
constexpr const char* kWeekendSaleId = "weekendsale_push";
constexpr const char* kTitle = "Cardmere";

constexpr int kSeriesDays = 7;
constexpr int kDailyHour = 11;
constexpr int kInactiveHour = 16;
constexpr int kWeekendHour = 20;
constexpr std::array kInactiveDays = {7, 14, 28};

void Schedule(std::string_view id, std::string title, std::string message, DateTime day, int hour) {
  Alarm::Register(id, std::move(title), std::move(message), day.AddHours(hour), false);
}

// Each reminder of the series says that a gift waits; after a clock set back the last one may have been
// claimed on a day still to come.
bool IsGiftThereOn(DateTime day) {
  return Daily7RewardPopupHandler::IsPossibleDailyReward(day) ||
         DailyRewardPopupHandler::IsPossibleDailyReward(day);
}

// Today is day `today` of the series.
void ScheduleSeries(int today, bool exceptToday) {
  const bool skipsToday = exceptToday || Clock::Now().TimeOfDay().HoursPart() >= kDailyHour;
  // From 11:00 on, today's reminder is left out. At noon on day 2 the loop covers days 3 to 6, one
  // to four days ahead; day 3 takes the text push_4d, as the texts count from one.
  for (int day = skipsToday ? today + 1 : today; day < kSeriesDays; ++day) {
    const DateTime date = Clock::Today().AddDays(day - today);
    if (!IsGiftThereOn(date)) continue;
    Schedule(fmt::format("daily_reward{}", day), kTitle, Localized(fmt::format("push_{}d", day + 1)), date,
             kDailyHour);
  }
}

// The first package must be cleared, and at least one of the two deals must not be marked with 1.
bool HasWeekendDealsToOffer() {
  const std::vector<Data::Pack>& packs = DataContainer::Data().packs;
  if (packs.empty() || !packs.front().record().isClearPack) return false;
  return Prefs::GetInt("weekenddeal1") != 1 || Prefs::GetInt("weekenddeal2") != 1;
}

}  // namespace

bool LocalPushNotification::IsAllowed() { return Prefs::GetInt(kAllowedKey, 1) == 1; }

void LocalPushNotification::SetAllowed(bool isAllowed) { Prefs::SetInt(kAllowedKey, isAllowed); }

// While reminders are off the flag stays unset, so a later call can still start the series.
void LocalPushNotification::RegisterAllDailyPush() {
  if (!IsAllowed() || Prefs::GetInt(kFirstSeriesKey) != 0) return;
  kSeriesStart.SetToday();
  Prefs::SetInt(kFirstSeriesKey, 1);
  ScheduleSeries(0, false);
  Prefs::Flush();
}

// After the clock was set back the series starts over from today.
void LocalPushNotification::RegisterDailyPush(bool exceptToday) {
  // A start six days ago leaves only day 6, and an older one leaves nothing. Without a stored
  // start, today counts as day 0.
  if (IsAllowed()) ScheduleSeries(std::max(0, kSeriesStart.DaysAgo().value_or(0)), exceptToday);
}

void LocalPushNotification::RegisterInActiveUserPush() {
  if (!IsAllowed()) return;
  kSeriesStart.SetToday();
  for (size_t i = 0; i < kInactiveDays.size(); ++i) {
    // Each says that a welcome gift waits; a week away gives one unless the last is less than a day old.
    const DateTime day = Clock::Today().AddDays(kInactiveDays[i]);
    if (!WelcomebackPopupHandler::IsGiftFreeAt(day.AddHours(kInactiveHour))) continue;
    Schedule(fmt::format("inactive_{}", i + 1), Localized("push_inactive_title"), Localized("push_inactive"),
             day, kInactiveHour);
  }
  Prefs::Flush();
}

void LocalPushNotification::RegisterWeekendSalePush() {
  // Removed before the checks, so that a reminder from an earlier call does not outlive its reason
  // when one of them returns.
  RemovePush(kWeekendSaleId);
  const DayOfWeek weekday = Clock::Today().Weekday();
  if (weekday == DayOfWeek::SATURDAY || weekday == DayOfWeek::SUNDAY) return;
  if (!IsAllowed() || !HasWeekendDealsToOffer()) return;
  // A weekday with the value 3 gives 7 - 3 = 4 days ahead. The hour, 20, leaves the four hours to
  // midnight that the message speaks of.
  const DateTime sunday = Clock::Today().AddDays(7 - static_cast<int>(weekday));
  Schedule(kWeekendSaleId, kTitle, "4 HOUR LEFT! Don't miss out on Weekend Best Deal!", sunday, kWeekendHour);
}

void LocalPushNotification::RemoveAllPush() { Alarm::AllUnregister(); }

void LocalPushNotification::RemovePush(const std::string& id) { Alarm::Unregister(id); }
