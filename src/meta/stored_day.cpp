#include "meta/stored_day.h"

#include "engine/prelude.h"

std::optional<DateTime> StoredDay::Get() const {
  const auto stored = Prefs::GetDate(key);
  return stored ? std::optional(stored->Date()) : std::nullopt;
}

std::optional<int> StoredDay::DaysAgo() const {
  const auto day = Get();
  return day ? std::optional((Clock::Today() - *day).WholeDays()) : std::nullopt;
}

void StoredDay::SetToday() const { Prefs::SetString(key, Clock::Today().Format(form)); }

void StoredDay::Forget() const { Prefs::DeleteKey(key); }
