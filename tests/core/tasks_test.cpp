/*
 * Checks in which frame and in which order put-off work runs. Callbacks and routines append to a
 * string or raise a counter, and the tests read it after advancing frames or game time.
 * TaskManager takes the single callbacks, while TaskRunner runs the nested task sets.
 */
#include "core/tasks/tasks.h"

#include <gmock/gmock.h>

#include <thread>

#include "core/tasks/task_manager.h"
#include "core/tasks/task_runner.h"
#include "support/game.h"

namespace {

// Writes one letter per frame. The letters are taken by value because the routine goes on after
// the call has returned, and the string behind the pointer must outlive it.
Routine CoSpell(std::string* written, std::string letters) {
  for (const char letter : letters) {
    *written += letter;
    co_await NextFrame{};
  }
}

TEST(TaskManager, DelaysByFramesAndByGameTime) {
  Game game({.boots = false});
  std::string ran;
  for (const int frames : {3, 1, 0})
    TaskManager::DoNextFrame([&, frames] { ran += std::to_string(frames); }, frames);
  TaskManager::DoSecondsAfter([&] { ran += "s"; }, 0.5f);
  Clock::SetTimeScale(0);
  // The first check comes before any frame, so a delay of 0 has run at once; 1 and 3 follow after
  // that many frames. Frames count even at time scale 0, while the half second does not pass.
  for (const char* expected : {"0", "01", "01", "013"}) {
    EXPECT_EQ(ran, expected);
    game.Frames();
  }
  game.Wait(1);
  EXPECT_EQ(ran, "013");
  Clock::SetTimeScale(1);
  game.Wait(0.6);
  EXPECT_EQ(ran, "013s");
}

TEST(TaskManager, RunsWhatOtherThreadsQueueOnceEachInOneFrame) {
  Game game({.boots = false});
  int count = 0;
  TaskManager::ExecuteOnMainThread(nullptr);
  const auto produce = [&count] {
    for (int i = 0; i < 500; ++i) {
      // The inner callback is queued while the queue is being worked off and must still run in the
      // same frame: 2 * 500 = 1000.
      TaskManager::ExecuteOnMainThread([&count] { TaskManager::ExecuteOnMainThread([&count] { ++count; }); });
    }
  };
  std::thread first(produce), second(produce);
  first.join();
  second.join();
  game.Frames();
  EXPECT_EQ(count, 1000);
}

TEST(Tasks, SetsNestAndManagedRoutinesPause) {
  Game game({.boots = false});
  std::string written;
  const auto together = std::make_shared<Tasks::ParallelTasks>();
  together->Add(CoSpell(&written, "abc"));
  together->Add(CoSpell(&written, "X"));
  Tasks::SerialTasks serial;
  serial.Add(together);
  serial.Add(std::make_shared<Tasks::FuncTask>([&] { written += "!"; }));
  const Tracked listener;
  serial.onComplete.Add(listener, [&] { written += "."; });

  TaskRunner::Instance().RunManaged(serial.GetEnumerator());
  TaskRunner::Instance().PauseManaged();
  game.Wait(1);
  EXPECT_EQ(written, "");
  TaskRunner::Instance().ResumeManaged();
  game.Wait(1);
  // The parallel routines share the first frame, giving aX. The function waits for the longer one,
  // and onComplete comes last.
  EXPECT_EQ(written, "aXbc!.");
}

}  // namespace
