/*
 * Forwards work to the one TaskRunner, wrapping delayed actions in routines first.
 */
#include "core/tasks/task_manager.h"

#include "core/tasks/task_runner.h"
#include "engine/routines/routines.h"

namespace {

Routine CoAfterFrames(Action action, int frameCount) {
  // A count of 3 waits three frames; zero or a negative count skips the loop.
  for (int frame = 0; frame < frameCount; ++frame) co_await NextFrame{};
  CallOnce(action);
}

}  // namespace

RoutineHandle TaskManager::StartRoutine(Routine routine) {
  return TaskRunner::Instance().Run(std::move(routine));
}

void TaskManager::DoNextFrame(Action action, int frameCount) {
  StartRoutine(CoAfterFrames(std::move(action), frameCount));
}

void TaskManager::DoSecondsAfter(Action action, float seconds) {
  // A null action is dropped here, before any routine is made.
  if (action) StartRoutine(engine::AfterSeconds(seconds, std::move(action)));
}

void TaskManager::ExecuteOnMainThread(Action action) {
  TaskRunner::Instance().ExecuteOnMainThread(std::move(action));
}
