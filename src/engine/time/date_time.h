#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Kept in ticks of 100 nanoseconds, the finest step that a date carries.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan Ticks(int64_t count) { return TimeSpan(count); }
  static constexpr TimeSpan Milliseconds(int64_t count) { return TimeSpan(count * kTicksPerMillisecond); }
  static constexpr TimeSpan Seconds(double count) {
    return TimeSpan(static_cast<int64_t>(count * kTicksPerSecond));
  }
  static constexpr TimeSpan Minutes(double count) { return Seconds(count * 60); }
  static constexpr TimeSpan Hours(double count) { return Seconds(count * 3600); }
  static constexpr TimeSpan Days(double count) { return Seconds(count * 86400); }

  constexpr int64_t TotalTicks() const { return ticks; }
  constexpr int64_t TotalMilliseconds() const { return ticks / kTicksPerMillisecond; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600; }
  constexpr double TotalDays() const { return TotalSeconds() / 86400; }

  // The span as days, hours, minutes and seconds, each truncated towards zero.
  constexpr int WholeDays() const { return static_cast<int>(WholeSeconds() / 86'400); }
  constexpr int HoursPart() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
  constexpr int MinutesPart() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
  constexpr int SecondsPart() const { return static_cast<int>(WholeSeconds() % 60); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  constexpr int64_t WholeSeconds() const { return ticks / kTicksPerSecond; }
  int64_t ticks = 0;
};

enum class DayOfWeek { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

// What a calendar and a wall clock show, without a time zone: a daylight-saving day is still one day.
class DateTime {
 public:
  // The first moment of 1970.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Reads year-month-day (also with "/" or ".") or month/day/year, then optionally a blank or "T" and
  // hours:minutes[:seconds[.fraction]][Z]. Anything else, or a day that does not exist, gives nothing.
  static std::optional<DateTime> Parse(std::string_view text);
  // Replaces yyyy, MM, dd, HH, mm, ss and fff; the rest of the pattern stays.
  std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  DayOfWeek Weekday() const;
  // This day's midnight.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }
  TimeSpan SinceEpoch() const { return sinceEpoch; }

  // Between UTC and the system's time zone.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  DateTime AddDays(double days) const { return *this + TimeSpan::Days(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::Hours(hours); }
  DateTime operator+(TimeSpan span) const { return DateTime(sinceEpoch + span); }
  DateTime operator-(TimeSpan span) const { return DateTime(sinceEpoch - span); }
  TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(TimeSpan sinceEpoch) : sinceEpoch(sinceEpoch) {}
  TimeSpan sinceEpoch;
};

}  // namespace engine
