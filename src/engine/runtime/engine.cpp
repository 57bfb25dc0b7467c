/*
 * Drives one run: the constructor ends what an earlier run left before it sets the seed and the
 * time, Frame advances every part in a fixed order, and the destructor takes the run down.
 */
#include "engine/runtime/engine.h"

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/objects/engine_scenes.h"
#include "engine/objects/world.h"
#include "engine/routines/routines.h"
#include "engine/runtime/application.h"
#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "engine/tweens/tween.h"

namespace engine {

Engine::Engine(uint64_t seed, DateTime utcNow) {
  EndRun();
  Random::Shared() = Random(seed);
  Clock::SetUtcNow(utcNow);
}

Engine::~Engine() {
  Routines::StopAll();
  Tweens::KillAll();
  World::DestroyAll();
  // Once more, because objects may start routines while they are being destroyed.
  Routines::StopAll();
  EndRun();
  // Last, because a service's thread may post until the service has ended.
  Application::DropPosted();
}

void Engine::Frame(double elapsedSeconds) {
  Clock::BeginFrame(elapsedSeconds);
  Application::RunPosted();
  EngineScenes::AdvanceLoads();
  World::RunStarts();

  Input::BeginFrame();
  Pointer::Dispatch();
  RunFixedSteps();
  World::RunUpdates();
  Routines::ResumeDue();
  Tweens::Advance();
  // What was activated in this frame starts before it is first drawn.
  World::RunStarts();
  Routines::ResumeAtEndOfFrame();
  World::DestroyPending();
}

void Engine::Quit() {
  World::NotifyQuit();
  Prefs::FlushToDisk();
}

void Engine::RunFixedSteps() {
  // What is left of a step carries over to the next frame. With a step of 0.02 s, a frame of 0.05
  // s would run two steps and keep 0.01 s; a short frame may run none.
  for (unsteppedTime += Clock::DeltaTime(); unsteppedTime >= Clock::kFixedStep;
       unsteppedTime -= Clock::kFixedStep) {
    World::RunFixedUpdates();
  }
}

}  // namespace engine
