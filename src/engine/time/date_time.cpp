/*
 * Converts moments, held as a time since the start of 1970, to and from calendar fields and text.
 * The calendar work goes through std::chrono days, and the local zone comes from the C library. A
 * DateTime doesn't record its zone, so callers must know whether they hold UTC or local time
 * before they convert it.
 */
#include "engine/time/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "engine/base/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// Rounds down, not towards zero, so an hour before the epoch belongs to day -1.
chrono::sys_days DayOf(TimeSpan sinceEpoch) {
  return chrono::sys_days(chrono::floor<chrono::days>(Ticks(sinceEpoch.TotalTicks())));
}

chrono::year_month_day Calendar(int year, int month, int day) { return chrono::year(year) / month / day; }

// Splits at any of the separators into numbers of at most four digits; empty when anything else is there.
std::vector<int> Fields(std::string_view text, std::string_view separators) {
  std::vector<int> fields;
  while (true) {
    const size_t end = text.find_first_of(separators);
    const std::string_view digits = text.substr(0, end);
    // The check for empty digits also refuses doubled and trailing separators.
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != digits.npos)
      return {};
    fields.push_back(text::ParseInt(digits).value_or(0));
    if (end == text.npos) return fields;
    text.remove_prefix(end + 1);
  }
}

std::optional<DateTime> ParseDate(std::string_view text) {
  std::vector<int> f = Fields(text, "-/.");
  if (f.size() != 3) return {};
  // A separator among the first four characters means that no four-digit year leads, so the order
  // is month, day, year: "3/14/2024" becomes 2024, 3, 14.
  if (text.find_first_of("-/.") < 4) f = {f[2], f[0], f[1]};
  // The ranges are checked first because chrono keeps month and day in a byte each, which larger
  // numbers don't fit. ok() then refuses dates such as 30 February.
  if (f[0] < 1 || f[1] > 12 || f[2] > 31 || !Calendar(f[0], f[1], f[2]).ok()) return {};
  return DateTime(f[0], f[1], f[2]);
}

std::optional<TimeSpan> ParseTime(std::string_view text) {
  if (text.ends_with('Z')) text.remove_suffix(1);
  const size_t point = text.find('.');
  // The point stays in the parsed part, so ".25" reads as 0.25.
  const auto fraction = point == text.npos ? 0.0 : text::ParseDouble(text.substr(point));
  std::vector<int> f = Fields(text.substr(0, point), ":");
  // Seconds may be left out: "12:30" is read as 12:30:00.
  if (f.size() == 2) f.push_back(0);
  if (!fraction || *fraction >= 1 || f.size() != 3 || f[0] > 23 || f[1] > 59 || f[2] > 59) return {};
  return TimeSpan::Seconds(f[0] * 3600 + f[1] * 60 + f[2] + *fraction);
}

// The offset depends on the moment because of daylight saving; it is positive east of Greenwich,
// 3600 for one hour.
TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t moment = chrono::floor<chrono::seconds>(Ticks(utc.SinceEpoch().TotalTicks())).count();
  std::tm local{};
  localtime_r(&moment, &local);
  return TimeSpan::Seconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

// Hours, minutes and seconds are simply added up, so hour 24 gives the next midnight.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto days = chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count();
  sinceEpoch =
      TimeSpan::Days(static_cast<double>(days)) + TimeSpan::Seconds(hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = text::Trim(text);
  const size_t gap = text.find_first_of(" T");
  const auto date = ParseDate(text.substr(0, gap));
  // A date alone means midnight, but once there is a gap a valid time must follow.
  const auto time = gap == text.npos ? TimeSpan() : ParseTime(text.substr(gap + 1));
  if (!date || !time) return {};
  return *date + *time;
}

std::string DateTime::Format(std::string_view pattern) const {
  const TimeSpan time = TimeOfDay();
  const std::pair<std::string_view, int64_t> fields[] = {{"yyyy", Year()},
                                                         {"MM", Month()},
                                                         {"dd", Day()},
                                                         {"HH", time.HoursPart()},
                                                         {"mm", time.MinutesPart()},
                                                         {"ss", time.SecondsPart()},
                                                         {"fff", time.TotalMilliseconds() % 1000}};
  std::string result(pattern);
  for (const auto& [name, value] : fields) {
    // The name's length sets the width, so month 3 fills "MM" as "03". Inserted values are digits,
    // which no later name can match; letters that form no name stay as they are.
    result = text::Replace(result, name, fmt::format("{:0{}}", value, name.size()));
  }
  return result;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(sinceEpoch)).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(sinceEpoch)).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(sinceEpoch)).day()));
}

// Counts from 1, so 1 January is day 1.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).WholeDays() + 1; }

DayOfWeek DateTime::Weekday() const {
  // c_encoding counts from Sunday as 0, and DayOfWeek must number its days alike.
  return static_cast<DayOfWeek>(chrono::weekday(DayOf(sinceEpoch)).c_encoding());
}

DateTime DateTime::Date() const {
  return DateTime().AddDays(static_cast<double>(DayOf(sinceEpoch).time_since_epoch().count()));
}

// Expects UTC; calling it on a local time would add the offset twice.
DateTime DateTime::ToLocal() const { return *this + ZoneOffsetAt(*this); }

// The first guess lands within hours of the moment, near enough to find the offset that holds then.
DateTime DateTime::ToUtc() const { return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this)); }

}  // namespace engine
