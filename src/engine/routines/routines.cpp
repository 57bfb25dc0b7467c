/*
 * Runs started routines across frames. Start steps a routine at once, up to its first wait;
 * ResumeDue and ResumeAtEndOfFrame go through the list for those whose wait is over. After a step,
 * Resume either notes the new wait or ends the routine and resumes its waiters. The list owns the
 * routines, while handles and waiters refer to them weakly; ended ones stay in it, marked, until
 * ResumeAtEndOfFrame sweeps them out.
 */
#include "engine/routines/routines.h"

#include <vector>

#include "engine/base/per_run.h"
#include "engine/time/clock.h"

namespace engine {

using Kind = Routine::Wait::Kind;

// One started routine with a snapshot of its current wait. While isStepping is set, its body is on
// the call stack, so the coroutine must be neither resumed nor destroyed.
struct RunningRoutine {
  Routine routine;
  bool isStepping = false;
  bool hasEnded = false;
  Kind waitsFor = Kind::NEXT_FRAME;
  int64_t waitsSinceFrame = 0;
  int64_t waitsSinceEndOfFrame = 0;
  double waitsUntil = 0;
  std::vector<std::weak_ptr<RunningRoutine>> waiters;
};

namespace {

struct State {
  std::vector<std::shared_ptr<RunningRoutine>> running;
  int64_t endsOfFrame = 0;
};
PerRun<State> state;

// Frame times are floats: thirty sixtieths of a second must count as half a second.
constexpr double kTolerance = 1e-5;

void End(RunningRoutine& running) {
  running.hasEnded = true;
  // A routine that stops itself is still running here, so its coroutine is kept; Resume calls End
  // again once the step has returned.
  if (!running.isStepping) running.routine = {};
}

void NoteWait(RunningRoutine& running) {
  const Routine::Wait& wait = running.routine.Waiting();
  running.waitsFor = wait.kind;
  running.waitsSinceFrame = Clock::FrameCount();
  running.waitsSinceEndOfFrame = state->endsOfFrame;
  // A wait of 0.5 seconds noted at 10 is due from 9.99999 + 0.5 on.
  running.waitsUntil =
      (wait.kind == Kind::SECONDS ? Clock::Time() : Clock::RealTime()) + wait.seconds - kTolerance;
}

bool IsDue(const RunningRoutine& running) {
  // A wait noted in this frame is not due before the next, even for zero seconds, so a routine
  // started during the loop is not stepped again by it.
  if (running.hasEnded || running.waitsSinceFrame == Clock::FrameCount()) return false;
  switch (running.waitsFor) {
    case Kind::NEXT_FRAME:
      return true;
    case Kind::END_OF_FRAME:
      return false;
    case Kind::SECONDS:
      return Clock::Time() >= running.waitsUntil;
    case Kind::REAL_SECONDS:
      return Clock::RealTime() >= running.waitsUntil;
    case Kind::ROUTINE:
      // Catches an awaited routine that was stopped from outside: Stop marks it as ended but
      // resumes no waiters.
      return !running.routine.Waiting().routine.IsRunning();
  }
  return false;
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && !running->hasEnded;
}

void RoutineHandle::Stop() const {
  if (const auto running = routine.lock(); running && !running->hasEnded) End(*running);
}

RoutineHandle Routines::Start(Routine routine) {
  return Start(std::move(routine), [](const RoutineHandle&) {});
}

RoutineHandle Routines::Start(Routine routine, const std::function<void(RoutineHandle)>& beforeFirstStep) {
  const auto running = std::make_shared<RunningRoutine>();
  running->routine = std::move(routine);
  state->running.push_back(running);
  // The handle goes out before any of the body runs, so the callback can store it, or stop the
  // routine, and then Resume does nothing.
  beforeFirstStep(RoutineHandle(running));
  Resume(running);
  return RoutineHandle(running);
}

void Routines::Resume(const std::shared_ptr<RunningRoutine>& running) {
  if (running->hasEnded || running->isStepping) return;
  // Set only when Step returns, so a step that throws does not count as going on.
  bool goesOn = false;
  running->isStepping = true;
  Guarded([&] { goesOn = running->routine.Step(); });
  running->isStepping = false;

  if (goesOn && !running->hasEnded) {
    NoteWait(*running);
    if (running->waitsFor != Kind::ROUTINE) return;
    if (const auto awaited = running->routine.Waiting().routine.routine.lock())
      awaited->waiters.push_back(running);
    return;
  }
  End(*running);
  // Whoever waited for this routine goes on in the same frame.
  for (const auto& waiter : std::exchange(running->waiters, {})) {
    if (const auto next = waiter.lock()) Resume(next);
  }
}

// A routine that starts another one adds to the list, so these loops count rather than iterate.
void Routines::ResumeDue() {
  auto& running = state->running;
  for (size_t i = 0; i < running.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // The copied pointer keeps the routine alive and the argument valid if the step makes the list
    // grow or empties it.
    if (IsDue(*running[i])) Resume(std::shared_ptr(running[i]));
  }
}

void Routines::ResumeAtEndOfFrame() {
  const int64_t thisEnd = ++state->endsOfFrame;
  auto& running = state->running;
  for (size_t i = 0; i < running.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // A routine that waits for the end of frame again during this pass notes the raised count and
    // is left for the next: one that noted 4 is due when thisEnd is 5, one that noted 5 is not.
    const bool isDue =
        running[i]->waitsFor == Kind::END_OF_FRAME && running[i]->waitsSinceEndOfFrame < thisEnd;
    if (isDue) Resume(std::shared_ptr(running[i]));
  }
  // Erasing waits until after the loop, as it shifts the indices.
  std::erase_if(running, [](const auto& routine) { return routine->hasEnded; });
}

void Routines::StopAll() {
  while (!state->running.empty()) {
    // Destroying a routine's locals can start others, so the list is swapped out before it is
    // walked, and the outer loop repeats until nothing new has appeared.
    for (const auto& running : std::exchange(state->running, {})) End(*running);
  }
}

// The parameters live in the coroutine, so the action survives until the wait is over; an empty
// one is skipped.
Routine AfterSeconds(float seconds, Action action) {
  co_await Seconds{seconds};
  if (action) action();
}

}  // namespace engine
