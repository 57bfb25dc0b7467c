/*
 * Registers alarms under keys and compares three records of them: the stored list, the marker that
 * each key keeps for its index, and the notifications on the device. The index ties the three
 * together, so a wrong or outdated one could cancel the notification of another key. The tests
 * damage each record in turn, restart or kill the game, and move its clock past the due times.
 */
#include "platform/alarm/alarm.h"

#include <nlohmann/json.hpp>
#include "engine/runtime/application.h"

#include "engine/storage/files.h"
#include "services/notifications/local_notifications.h"
#include "services/settings.h"
#include "support/game.h"

using namespace testing;
using Tarnwick::Alarm;

namespace {

struct Alarms : Test {
  static LocalNotifications& Service() { return Game::Service<Notifications, LocalNotifications>(); }
  // The key serves as title too, so the titles on the device tell which keys are registered.
  static void Register(const std::string& key, double hours = 1) {
    Alarm::Register(key, key, "text", hours, true);
  }
  static std::vector<std::string> TitlesOnDevice() {
    std::vector<std::string> titles;
    for (const auto& [index, notification] : Service().Scheduled()) titles.push_back(notification.title);
    return titles;
  }

  Game game{{.boots = false}};
};

TEST_F(Alarms, ANewEntryTakesTheSmallestFreeIndex) {
  for (const char* key : {"a", "b", "c", "d"}) Register(key);
  Alarm::Unregister("c");
  // The free index has to be found from what was stored, not from what was still in memory.
  game.KillAndRestart();
  const DateTime due(2026, 3, 5, 9);
  Alarm::Register("e", "e", "text", due, true);

  const auto stored = nlohmann::json::parse(Prefs::GetString("Alarm"));
  // The four keys took indices 0 to 3 and "c" gave back 2. The new entry goes to the end of the
  // list with index 2, while the device lists it third, by index.
  EXPECT_EQ(stored[2]["index"], 3);
  EXPECT_EQ(stored[3], nlohmann::json({{"index", 2},
                                       {"title", "e"},
                                       {"msg", "text"},
                                       {"date", due.ToUtc().Format("yyyy-MM-ddTHH:mm:ssZ")}}));
  EXPECT_EQ(Prefs::GetInt("TN_ALARM_e"), 2);
  EXPECT_THAT(TitlesOnDevice(), ElementsAre("a", "b", "e", "d"));
}

// The clock moves in frames, which are no whole number of milliseconds.
TEST_F(Alarms, IsStoredForTheSecondItWasSetForAtWhateverFrame) {
  const DateTime due(2026, 3, 4, 11);
  const std::string stored = due.ToUtc().Format("yyyy-MM-ddTHH:mm:ssZ");
  for (int frame = 0; frame < 60; ++frame) {
    Alarm::Register("at", "at", "text", due, true);
    // The same moment given as hours from now. Cutting off the fraction instead of rounding could
    // store it one second early at some frames.
    Alarm::Register("in", "in", "text", (due - Clock::Now()).TotalHours(), true);
    for (const auto& entry : nlohmann::json::parse(Prefs::GetString("Alarm")))
      EXPECT_EQ(entry["date"], stored) << entry["title"] << " at frame " << frame;
    game.Frames(1);
  }
}

TEST_F(Alarms, AKeyHoldsOneNotificationAndAPastTimeLeavesItAlone) {
  Register("daily");
  Alarm::Register("daily", "second", "text", 2.0, true);
  // A time that is not in the future is refused before the key's present notification is touched.
  Alarm::Register("daily", "past", "text", Clock::Now(), true);
  EXPECT_THAT(TitlesOnDevice(), ElementsAre("second"));
}

TEST_F(Alarms, AStaleMarkerNeverCancelsAnotherKeysNotification) {
  Register("daily");
  Alarm::AllUnregister();
  EXPECT_EQ(Prefs::GetString("Alarm"), "[]");
  // "sale" takes index 0, which "daily" held before. Registering "daily" again must not cancel
  // that index through its old marker.
  Register("sale");
  Register("daily");
  EXPECT_THAT(TitlesOnDevice(), ElementsAre("sale", "daily"));
}

// Only the list knows what the device holds, so a lost list would leave those notifications to come.
TEST_F(Alarms, ADamagedListComesBackFromTheLastGoodCopyAndItsNotificationsCanBeCancelled) {
  for (const char* key : {"a", "b", "c"}) Register(key);
  Prefs::KeepAsLastGood();
  // Cut after 30 characters, the list no longer parses. The flush makes sure that the damaged
  // text, not the sound one, is what the restart finds.
  Prefs::SetString("Alarm", Prefs::GetString("Alarm").substr(0, 30));
  Prefs::Flush();
  game.KillAndRestart();

  // All three can be cancelled only if the list was recovered with their indices.
  Alarm::AllUnregister();
  EXPECT_THAT(TitlesOnDevice(), IsEmpty());
}

TEST_F(Alarms, AnUnreadableListCountsAsEmpty) {
  // Covers text that does not parse, JSON of another shape, and an index that is huge, negative or
  // a fraction. None of them may throw or leave an entry behind.
  for (const char* stored : {"", "[{", "7", R"([{"index": "one"}])", "[null]", R"([{"index": 1e300}])",
                             R"([{"index": -1}])", R"([{"index": 2.5}])"}) {
    Prefs::SetString("Alarm", stored);
    Alarm::Init();
    EXPECT_EQ(Alarm::AlarmCount(), 0) << stored;
  }
}

// A marker names an index; one that names none is damage, and cancels nothing.
TEST_F(Alarms, AMarkerOutOfRangeIsRemovedAndCancelsNothing) {
  Register("a");
  Prefs::SetInt(std::string(Alarm::PREFIX) + "b", -3);
  Alarm::Unregister("b");
  EXPECT_FALSE(Prefs::HasKey(std::string(Alarm::PREFIX) + "b"));
  EXPECT_THAT(TitlesOnDevice(), ElementsAre("a"));
}

// The device's list of notifications counts as empty when an index in it is out of range.
TEST_F(Alarms, TheDevicesListWithAnIndexOutOfRangeCountsAsEmpty) {
  Register("a");
  // Gives the service time to write its file, which is then read and damaged on disk.
  game.Wait(2);
  const std::filesystem::path file = Settings::Current().dataDir / LocalNotifications::kFileName;
  const std::string sound = engine::files::Read(file).value();
  ASSERT_THAT(sound, HasSubstr(R"("index": 0)"));
  for (const char* index : {R"("index": 1e300)", R"("index": -1)", R"("index": 0.5)"}) {
    std::string damaged = sound;
    // Each round starts from the sound text, as the game may have rewritten the file in the round
    // before.
    damaged.replace(damaged.find(R"("index": 0)"), 10, index);
    ASSERT_TRUE(engine::files::Replace(file, damaged));
    game.Restart();
    EXPECT_THAT(TitlesOnDevice(), IsEmpty()) << index;
  }
}

TEST_F(Alarms, OneThatFallsDueInPlayIsShownOnceAndOneMissedIsDropped) {
  Register("missed", 1);
  Register("due", 3);
  Register("later", 9);
  // "missed" falls due after one hour, while the game is closed for two. "due" passes at three
  // hours, when the clock jumps to four in play, and "later" is still ahead.
  game.Restart(TimeSpan::Hours(2));
  game.MoveClock(TimeSpan::Hours(2));
  game.Wait(3);
  EXPECT_THAT(Service().Shown(), ElementsAre(Field(&LocalNotifications::Notification::title, "due")));
  EXPECT_THAT(TitlesOnDevice(), ElementsAre("later"));
}

TEST_F(Alarms, OneThatFallsDueBehindAMinimisedWindowIsShownBeforeThePlayerIsBack) {
  Register("due", 1);
  const Tracked listener;
  size_t shownOnReturn = 0;
  // Runs on leaving and on returning, and the later call overwrites the first. A count of 1
  // therefore means that the notification was shown before the game heard of the return.
  engine::Application::OnPauseChanged.Add(listener, [&](bool) { shownOnReturn = Service().Shown().size(); });
  game.Minimise(TimeSpan::Hours(2));
  EXPECT_EQ(shownOnReturn, 1);
}

}  // namespace
