/*
 * Picks an English phrase for a length of time by testing it against rising limits, so the order
 * of the tests matters and each one relies on those before it. The sign is taken off first and
 * told in words afterwards. Months count as 30 days and years as 365, whatever the calendar says.
 * StartOfWeek is separate date arithmetic.
 */
#include "platform/tools/date_time_helper.h"

#include <cmath>

namespace Tarnwick {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kDaysInMonth = 30;
constexpr int kDaysInYear = 365;

TimeSpan Absolute(TimeSpan span) { return TimeSpan::Milliseconds(std::abs(span.TotalMilliseconds())); }

std::string Counted(int count, std::string_view unit) {
  // Zero reads as one as well: 362 days are past the limit of twelve 30-day months, but 362 / 365
  // is 0, which gives "One Year".
  return count < 2 ? fmt::format("One {}", unit) : fmt::format("{} {}s", count, unit);
}

// For a span of a minute or more.
std::string FriendlyLength(TimeSpan span) {
  if (span < TimeSpan::Minutes(2)) return "A Minute";
  // The minutes part equals the whole here, since the span is below an hour.
  if (span < TimeSpan::Minutes(45)) return fmt::format("{} Minutes", span.MinutesPart());
  if (span < TimeSpan::Minutes(90)) return "An Hour";
  if (span < TimeSpan::Days(1)) return fmt::format("{} Hours", span.HoursPart());
  if (span < TimeSpan::Days(kDaysInMonth)) return fmt::format("{} Days", span.WholeDays());
  if (span < TimeSpan::Days(12 * kDaysInMonth)) return Counted(span.WholeDays() / kDaysInMonth, "Month");
  return Counted(span.WholeDays() / kDaysInYear, "Year");
}

std::string FriendlySeconds(int seconds, bool isPast) {
  if (seconds == 1) return isPast ? "One Second Ago" : "in one second";
  return isPast ? fmt::format("{} Seconds Ago", seconds) : fmt::format("in {} seconds", seconds);
}

// Halves go to the even neighbour.
long Rounded(double value) { return std::lrint(value); }

std::string ShortLength(double minutes, TimeSpan span) {
  constexpr double kDay = 24 * 60;
  if (minutes < 0.75) return "Seconds";
  if (minutes < 1.5) return "1 Min";
  if (minutes < 45) return fmt::format("{} Min", Rounded(minutes));
  if (minutes < 90) return "1 Hr";
  // Hours are rounded, while the days, months and years below are cut: 100 minutes are 1.67 hours
  // and read "2 Hrs", but 47 hours read "1 Day".
  if (minutes < kDay) return fmt::format("{} Hrs", Rounded(span.TotalHours()));
  if (minutes < 2 * kDay) return "1 Day";
  if (minutes < kDaysInMonth * kDay) return fmt::format("{} Days", span.WholeDays());
  if (minutes < 2 * kDaysInMonth * kDay) return "a Month";
  if (minutes < kDaysInYear * kDay) return fmt::format("{} Months", span.WholeDays() / kDaysInMonth);
  if (minutes < 2 * kDaysInYear * kDay) return "a Year";
  return fmt::format("{} Years", span.WholeDays() / kDaysInYear);
}

}  // namespace

std::string DateTimeHelper::GetFriendlyRelativeTime(DateTime dateTime) {
  const DateTime now = Clock::UtcNow();
  if (now == dateTime) return "Right Now!";
  const bool isPast = now > dateTime;
  const TimeSpan span = Absolute(now - dateTime);
  if (span < TimeSpan::Minutes(1)) return FriendlySeconds(span.SecondsPart(), isPast);
  // This goes by elapsed time, not by date: anything from 24 to just under 48 hours qualifies.
  if (span.WholeDays() == 1) return isPast ? "Yesterday" : "Tomorrow";
  return isPast ? FriendlyLength(span) + " Ago" : "In " + FriendlyLength(span);
}

std::string DateTimeHelper::ToRelativeDate(TimeSpan span) {
  const double minutes = span.TotalMinutes();
  if (minutes >= 0) return ShortLength(minutes, span);
  return ShortLength(static_cast<float>(-minutes), Absolute(span)) + " from Now";
}

DateTime DateTimeHelper::StartOfWeek(DateTime dt, DayOfWeek startOfWeek) {
  const int daysSince = static_cast<int>(dt.Weekday()) - static_cast<int>(startOfWeek);
  // Adding 7 first keeps the remainder from 0 to 6: a difference of -1 goes 6 days back, and 0
  // stays on the same day.
  return dt.Date().AddDays(-((daysSince + kDaysInWeek) % kDaysInWeek));
}

}  // namespace Tarnwick
