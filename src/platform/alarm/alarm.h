#pragma once

#include "engine/prelude.h"

namespace Tarnwick {

// Schedules and cancels local notifications under keys of the caller's choice. It keeps the list in the
// preferences and gives each entry the small index by which the device knows it.
class Alarm {
 public:
  struct Entry {
    int index = 0;
    std::string title;
    std::string msg;
    // In local time.
    DateTime date;
  };

  static constexpr std::string_view PREFIX = "TN_ALARM_";

  // Reads the stored list; the first use does so by itself.
  static void Init();

  // A local time that is not in the future does nothing at all.
  static void Register(std::string_view key, std::string title, std::string message, DateTime alarmTime,
                       bool isSoundEnabled);
  static void Register(std::string_view key, std::string title, std::string message, double intervalHours,
                       bool isSoundEnabled);
  static void Unregister(std::string_view key);
  static void AllUnregister();

  static const std::vector<Entry>& Entries();
  static int AlarmCount() { return static_cast<int>(Entries().size()); }

 private:
  static int RegisterInternal(std::string title, std::string message, DateTime date, bool isSoundEnabled);
  static void UnregisterInternal(int index);
  static std::vector<Entry> GetUnregisterEntrys(int index);
};

}  // namespace Tarnwick
