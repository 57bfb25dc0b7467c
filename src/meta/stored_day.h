#pragma once

#include <optional>
#include <string_view>

#include "engine/time/date_time.h"

// A calendar day kept in the preferences, for whatever happens at most once a day. A text that is no date
// counts as absent.
class StoredDay {
 public:
  // The written forms, which differ from feature to feature; all of them read back alike.
  static constexpr std::string_view kDashes = "yyyy-MM-dd 00:00:00";
  static constexpr std::string_view kSlashes = "yyyy/MM/dd 00:00:00";
  static constexpr std::string_view kDateOnly = "yyyy/MM/dd";

  constexpr explicit StoredDay(std::string_view key, std::string_view form = kDashes)
      : key(key), form(form) {}

  // The day's midnight.
  std::optional<engine::DateTime> Get() const;
  // Calendar days from then to today; negative after the clock was set back.
  std::optional<int> DaysAgo() const;
  // The same to another day.
  std::optional<int> DaysBefore(engine::DateTime day) const;
  // True when no day is stored, or today is a later one.
  bool IsNewDay() const { return DaysAgo().value_or(1) > 0; }
  bool IsNewDayOn(engine::DateTime day) const { return DaysBefore(day).value_or(1) > 0; }

  // Neither of these flushes.
  void SetToday() const;
  void Forget() const;

 private:
  std::string_view key;
  std::string_view form;
};
