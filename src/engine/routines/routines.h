#pragma once

#include "engine/base/callback.h"
#include "engine/routines/routine.h"

namespace engine {

// Runs the routines that were started, in the order of their start.
class Routines {
 public:
  // Performs the first step at once. Game code starts routines on a component, with which they end; one
  // that is started here ends only by itself, through its handle, or with the run.
  static RoutineHandle Start(Routine routine);
  // Like Start, but `beforeFirstStep` gets the handle first, so that the first step can already be stopped.
  static RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& beforeFirstStep);

  // For the frame loop.
  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  static void StopAll();

 private:
  static void Resume(const std::shared_ptr<RunningRoutine>& running);
};

// A routine that waits, then acts.
Routine AfterSeconds(float seconds, Action action);

}  // namespace engine
