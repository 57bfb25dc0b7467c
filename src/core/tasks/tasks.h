#pragma once

#include <deque>

#include "engine/prelude.h"

// Routines put together into larger ones. Each class gives its work as a routine from GetEnumerator, which
// can be run once and must not outlive it. A part is stepped once per frame, whatever it asks to wait for.
namespace Tasks {

// Work that may end later than the call that starts it.
class ITask {
 public:
  virtual ~ITask() = default;
  virtual void Execute() = 0;

  Event<> onComplete;
  bool isDone = false;
};

class FuncTask final : public ITask {
 public:
  explicit FuncTask(Action func) : func(std::move(func)) {}
  void Execute() override;

 private:
  Action func;
};

// Executes the task and waits until it is done.
Routine EnumerableTask(std::shared_ptr<ITask> task);

// Waits for a request of any kind that has an `isDone`.
template <class Request>
Routine WebRequestEnumerator(std::shared_ptr<Request> request) {
  while (!request->isDone) co_await NextFrame{};
}

// One routine, with an event at its end.
class SingleTask {
 public:
  explicit SingleTask(Routine routine) : _enumerator(std::move(routine)) {}
  Routine GetEnumerator();

  Event<> onComplete;

 private:
  Routine _enumerator;
};

// A set of routines. Adding an empty one throws std::invalid_argument.
class Tasks {
 public:
  virtual ~Tasks() = default;
  virtual Routine GetEnumerator() = 0;

  void Add(Routine routine);
  void Add(std::shared_ptr<ITask> task);
  void Add(std::shared_ptr<Tasks> set);

  Event<> onComplete;
  bool isRunning = false;

 protected:
  void Finish(std::string_view logLine);

  std::deque<Routine> registeredEnumerators;
};

// Runs its routines one after another, using them up.
class SerialTasks final : public Tasks {
 public:
  Routine GetEnumerator() override;
};

// Gives each of its steps to the next unfinished routine in turn.
class ParallelTasks final : public Tasks {
 public:
  Routine GetEnumerator() override;
};

}  // namespace Tasks
