#pragma once

#include <string>

// Decides which reminders the device shows while the game is closed: daily rewards for a week, three calls
// to a player who stays away, and the end of the weekend sale. Nothing is registered unless allowed.
class LocalPushNotification {
 public:
  // The player's switch. The setter neither schedules nor flushes.
  static bool IsAllowed();
  static void SetAllowed(bool isAllowed);

  // The first week's series, once per install.
  static void RegisterAllDailyPush();
  // What is left of the week that began with the previous start.
  static void RegisterDailyPush(bool exceptToday);
  static void RegisterInActiveUserPush();
  static void RegisterWeekendSalePush();

  static void RemoveAllPush();
  static void RemovePush(const std::string& id);
};
