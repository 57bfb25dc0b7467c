#pragma once

#include <deque>
#include <list>
#include <mutex>

#include "engine/prelude.h"

// The component on the object "TaskRunner". It carries the routines, drains the main-thread queue every frame
// and steps the managed routines at every fixed step.
class TaskHost final : public Component {
 public:
  const ClassTable& Class() const override;

  void StartRoutineManaged(Routine routine) { _enumerators.push_back(std::move(routine)); }
  // Any thread may call this.
  void ExecuteOnMainThread(Action action);

  // Holds the managed routines only.
  bool paused = false;

 private:
  void Update() override;
  void FixedUpdate() override;
  std::optional<Action> TakeOldestAction();

  std::list<Routine> _enumerators;
  std::mutex queueLock;
  std::deque<Action> executeOnMainThreadQueue;
};
