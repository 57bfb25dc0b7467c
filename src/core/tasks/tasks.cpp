/*
 * Builds larger routines out of smaller ones. The Add overloads turn tasks and whole sets into
 * plain routines, so a set holds a single kind of part and sets can be nested. GetEnumerator steps
 * the parts and closes with Finish, which raises onComplete.
 */
#include "core/tasks/tasks.h"

#include <stdexcept>

namespace Tasks {
namespace {

// Keeps the set alive for as long as it runs.
Routine CoRun(std::shared_ptr<Tasks> set) {
  Routine routine = set->GetEnumerator();
  co_await routine;
}

void RequireTask(bool isGiven) {
  if (!isGiven) throw std::invalid_argument("The task to add is null");
}

}  // namespace

void FuncTask::Execute() {
  func();
  // Set before the event, so that handlers see a finished task. EnumerableTask then finds it done
  // at its first check and waits no frame.
  isDone = true;
  onComplete.Raise();
}

Routine EnumerableTask(std::shared_ptr<ITask> task) {
  task->Execute();
  while (!task->isDone) co_await NextFrame{};
}

Routine SingleTask::GetEnumerator() {
  while (!_enumerator.IsDone()) {
    _enumerator.Step();
    co_await NextFrame{};
  }
  onComplete.Raise();
}

void Tasks::Add(Routine routine) {
  RequireTask(!routine.IsDone());
  registeredEnumerators.push_back(std::move(routine));
}

void Tasks::Add(std::shared_ptr<ITask> task) {
  RequireTask(task != nullptr);
  Add(EnumerableTask(std::move(task)));
}

void Tasks::Add(std::shared_ptr<Tasks> set) {
  RequireTask(set != nullptr);
  // Only logged: the empty set is still added and, when run, goes straight to Finish.
  if (set->registeredEnumerators.empty()) Log::Error("Avoid to Register zero size tasks");
  Add(CoRun(std::move(set)));
}

void Tasks::Finish(std::string_view logLine) {
  isRunning = false;
  Log::Info("{}", logLine);
  onComplete.Raise();
}

Routine SerialTasks::GetEnumerator() {
  isRunning = true;
  Log::Info("Serialized Tasks Started, number of tasks: {}", registeredEnumerators.size());
  while (!registeredEnumerators.empty()) {
    // A part that ends in one step still costs a frame, so three such parts take three. Parts
    // added meanwhile are run too.
    if (!registeredEnumerators.front().Step()) registeredEnumerators.pop_front();
    co_await NextFrame{};
  }
  Finish("All Serialized Tasks Ended");
}

Routine ParallelTasks::GetEnumerator() {
  isRunning = true;
  std::deque<Routine*> listOfStacks;
  // Appending to a deque keeps these pointers valid, but a routine added from now on is not run.
  for (Routine& routine : registeredEnumerators) listOfStacks.push_back(&routine);
  while (!listOfStacks.empty()) {
    Routine* next = listOfStacks.front();
    listOfStacks.pop_front();
    // The whole set makes one step per frame: two parts run A, B, A, B, each moving every second
    // frame.
    if (next->Step()) listOfStacks.push_back(next);
    co_await NextFrame{};
  }
  Finish("All Parallel Tasks Ended");
}

}  // namespace Tasks
