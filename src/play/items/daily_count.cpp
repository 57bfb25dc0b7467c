/*
 * Reads a daily counter, after setting it to 0 and storing today's date if a new day has begun.
 */
#include "play/items/daily_count.h"

#include "engine/prelude.h"
#include "meta/stored_day.h"

int DailyCount::Today() const {
  const StoredDay day(dateKey, StoredDay::kSlashes);
  if (day.IsNewDay()) {
    Prefs::SetInt(countKey, 0);
    day.SetToday();
  }
  return Prefs::GetInt(countKey);
}
