/*
 * Reads, writes and compares a stored calendar day, with every comparison going through
 * DaysBefore.
 */
#include "meta/stored_day.h"

#include "engine/prelude.h"

std::optional<DateTime> StoredDay::Get() const {
  const auto stored = Prefs::GetDate(key);
  return stored ? std::optional(stored->Date()) : std::nullopt;
}

std::optional<int> StoredDay::DaysAgo() const { return DaysBefore(Clock::Today()); }

std::optional<int> StoredDay::DaysBefore(DateTime day) const {
  const auto stored = Get();
  // Both sides are cut to midnight, so from 23:50 to 00:10 the next day counts as one day.
  return stored ? std::optional((day.Date() - *stored).WholeDays()) : std::nullopt;
}

void StoredDay::SetToday() const { Prefs::SetString(key, Clock::Today().Format(form)); }

void StoredDay::Forget() const { Prefs::DeleteKey(key); }
