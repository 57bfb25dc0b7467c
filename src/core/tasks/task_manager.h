#pragma once

#include "engine/prelude.h"

// Runs work on the persistent task runner, where it outlives the screen that started it. So nothing given
// to it may capture a bare `this`: capture a Ref and test it.
class TaskManager {
 public:
  // The first step runs at once.
  static RoutineHandle StartRoutine(Routine routine);
  // With no frames to wait, the action runs inside the call.
  static void DoNextFrame(Action action, int frameCount = 1);
  // In game time.
  static void DoSecondsAfter(Action action, float seconds);
  // Any thread may call this, once the runner exists.
  static void ExecuteOnMainThread(Action action);
};
