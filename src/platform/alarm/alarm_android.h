#pragma once

#include "platform/alarm/alarm.h"

namespace Tarnwick {

// The device's side of the alarms. A refusal is only logged.
class AlarmAndroid {
 public:
  static void Init() {}
  static void Register(int index, const std::string& title, const std::string& message, DateTime date,
                       bool isSoundEnabled);
  static void Unregister(const std::vector<Alarm::Entry>& entries, int index);
  static void AllUnregister(const std::vector<Alarm::Entry>& entries);
};

// Takes its place in a build without the plugin.
class AlarmDummy {
 public:
  static void Init() {}
  static void Register(int, const std::string&, const std::string&, DateTime, bool) {
    Log::Info("Tarnwick.Alarm - Register");
  }
  static void Unregister(const std::vector<Alarm::Entry>&, int) { Log::Info("Tarnwick.Alarm - Unregister"); }
  static void AllUnregister(const std::vector<Alarm::Entry>&) { Log::Info("Tarnwick.Alarm - AllUnregister"); }
};

}  // namespace Tarnwick
