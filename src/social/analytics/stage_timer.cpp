/*
 * Start and End bracket a stage, and both send the event through the caller's reporter. A pause in
 * between stores the seconds played under pausedKey. End deletes that key, so one still present in
 * Start stands for a stage that never ended.
 */
#include "social/analytics/stage_timer.h"

#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"

namespace {

constexpr const char* kClearEvent = "clearinfo";

}  // namespace

void StageTimer::Start(const std::string& stage) {
  if (Prefs::HasKey(pausedKey)) {
    // Must come before SetLastStageName below, which overwrites the name of the unfinished stage.
    report(kClearEvent, {"-1", Prefs::GetFloat(pausedKey), Tarnwick::Profile::LastStageName(), "-1"});
    Prefs::DeleteKey(pausedKey);
  }
  Debugger::Log(fmt::format("{}.startStageEvent: {} T:{:.7g}", logName, stage, Clock::Time()));
  Debugger::Assert(!loggingStageEvent, "stageEvent can only one at a time! : " + stageName + ":" + stage);
  loggingStageEvent = true;
  stageName = stage;
  Tarnwick::Profile::SetLastStageName(stage);
  startTime = Clock::Time();
}

void StageTimer::End(bool isCleared, int starCount, const EventValues& extra) {
  Debugger::Log(
      fmt::format("{}.endStageEvent : {} T:{:.7g}({:.7g})", logName, stageName, Clock::Time(), Elapsed()));
  if (!Debugger::Assert(loggingStageEvent, "First, call startStageEvent ")) return;
  loggingStageEvent = false;
  EventValues values = {isCleared ? "1" : "0", Elapsed(), stageName, isCleared ? starCount : -1};
  values.insert(values.end(), extra.begin(), extra.end());
  report(kClearEvent, values);
  // Cleared after the report, so a reporter that asks for StageName still gets it.
  stageName.clear();
  Prefs::DeleteKey(pausedKey);
}

// Started at 100, paused at 130 and resumed at 190, a stage gets the start time 160, so at 200
// Elapsed gives 40. The max covers a stage started after the last noted pause.
void StageTimer::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    pauseTime = Clock::Time();
    if (loggingStageEvent) Prefs::SetFloat(pausedKey, Elapsed());
  } else {
    // The clock runs on behind a service's screen, but that is no time of play.
    startTime += Clock::Time() - std::max(pauseTime, startTime);
  }
}
