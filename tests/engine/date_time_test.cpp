/*
 * Checks reading, formatting and calendar arithmetic of DateTime, and its conversion between local
 * time and UTC.
 */
#include "engine/engine_fixture.h"

namespace {

TEST(DateTime, ReadsTheStoredFormsAndNothingElse) {
  for (const char* text :
       {"2026-03-02 09:30:00", "2026/03/02 09:30", "2026-03-02T09:30:00.000Z", "03/02/2026 09:30:00"}) {
    EXPECT_EQ(DateTime::Parse(text), DateTime(2026, 3, 2, 9, 30)) << text;
  }
  for (const char* text :
       {"", "soon", "2026-02-30", "2026-13-01", "2026-03-02 24:00:00", "99999-01-01", "2026-03-02 9"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_EQ(DateTime(2024, 12, 31, 7, 5, 9).Format("yyyy/MM/dd HH:mm:ss"), "2024/12/31 07:05:09");
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // Before 1970 the seconds since the epoch are negative, and the weekday must still come out
  // right.
  EXPECT_EQ(DateTime(1969, 12, 31, 23).Weekday(), DayOfWeek::WEDNESDAY);
}

TEST(DateTime, ADaylightSavingDayIsOneDay) {
  const char* zone = std::getenv("TZ");
  const OnScopeExit restore([before = zone ? std::optional<std::string>(zone) : std::nullopt] {
    before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
    tzset();
  });
  // In this zone the clocks skip an hour on the last Sunday of March, the 29th in 2026, so
  // midnight to midnight is one calendar day but 23 hours.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const DateTime before(2026, 3, 29), after(2026, 3, 30);
  EXPECT_EQ((after - before).WholeDays(), 1);
  EXPECT_EQ((after.ToUtc() - before.ToUtc()).TotalHours(), 23);
  EXPECT_EQ(after.ToUtc().ToLocal(), after);
}

}  // namespace
