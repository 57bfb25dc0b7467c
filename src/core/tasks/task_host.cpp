/*
 * Hands work from other threads to the main thread in the order it was queued, and advances a
 * separate list of routines. The lock covers the queue alone, so the routine list belongs to the
 * main thread.
 */
#include "core/tasks/task_host.h"

#include "platform/diagnostics/debugger.h"

const ClassTable& TaskHost::Class() const {
  static const ClassTable table =
      Describe<TaskHost>("TaskHost", Component::Class()).Property("paused", &TaskHost::paused);
  return table;
}

void TaskHost::ExecuteOnMainThread(Action action) {
  const std::lock_guard lock(queueLock);
  executeOnMainThreadQueue.push_back(std::move(action));
}

// An empty optional means the queue is drained, while a null action that was queued still comes
// back as a value.
std::optional<Action> TaskHost::TakeOldestAction() {
  const std::lock_guard lock(queueLock);
  if (executeOnMainThreadQueue.empty()) return std::nullopt;
  Action oldest = std::move(executeOnMainThreadQueue.front());
  executeOnMainThreadQueue.pop_front();
  return oldest;
}

// Actions run with the lock released, so that they can queue more and producers never wait for them.
void TaskHost::Update() {
  // An action queued by a running action is run in this same loop, so one that always requeues
  // itself would never let the frame end.
  while (const std::optional<Action> action = TakeOldestAction()) {
    if (*action) {
      engine::Guarded(*action);
    } else {
      Debugger::LogWarning("TaskHost.Update executeOnMainThreadQueue action is null");
    }
  }
}

void TaskHost::FixedUpdate() {
  if (paused) return;
  _enumerators.remove_if([](Routine& routine) { return !routine.Step(); });
}
