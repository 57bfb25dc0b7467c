#pragma once

#include "social/analytics/event_value.h"

// Times one stage at a time and reports "clearinfo" for it. A pause leaves the time so far in the
// preferences, so that a stage which never ended is reported when the next one starts.
class StageTimer {
 public:
  using Reporter = void (*)(std::string_view eventName, const EventValues& values);

  StageTimer(std::string logName, std::string pausedKey, Reporter report)
      : logName(std::move(logName)), pausedKey(std::move(pausedKey)), report(report) {}

  void Start(const std::string& stage);
  // `extra` follows the usual values.
  void End(bool isCleared, int starCount, const EventValues& extra);
  void OnApplicationPause(bool isPaused);

  const std::string& StageName() const { return stageName; }

 private:
  float Elapsed() const { return static_cast<float>(Clock::Time() - startTime); }

  std::string logName;
  std::string pausedKey;
  Reporter report;
  bool loggingStageEvent = false;
  std::string stageName;
  double startTime = 0;
  double pauseTime = 0;
};
