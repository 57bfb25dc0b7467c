#pragma once

#include "social/analytics/event_value.h"

// The twin of the analytics front for code that runs before the front's component exists. Its lines always
// reach the engine log.
class PERANLight {
 public:
  static void logEvent(std::string_view eventName, const EventValues& ps = {});

  static void SetPrefix(std::string prefix);
  // Sends one entry to the in-house log and does not wait for the answer.
  static void SendLog(const std::string& url, const std::string& param);
  static std::string EncodeWithKey(std::string_view text, std::string_view key);
};
