#pragma once

#include "engine/prelude.h"

class TaskHost;

// The way to the object "TaskRunner", which is made on first use and kept across engine scenes.
class TaskRunner {
 public:
  // The first call must come from the main thread.
  static TaskRunner& Instance();

  // Without an enabled host nothing runs, and the handle is empty.
  RoutineHandle Run(Routine routine);
  // Runs the routine to its end inside the call, skipping its waits.
  void RunSync(Routine routine);
  // Steps the routine once per fixed step, whatever it waits for.
  void RunManaged(Routine routine);
  void PauseManaged();
  void ResumeManaged();
  void Stop();
  // Ends this runner; the next call of Instance makes another.
  void Destroy();
  void ExecuteOnMainThread(Action action);

 private:
  static void InitInstance();
  TaskHost* ReadyHost();

  Ref<TaskHost> _runner;
};
