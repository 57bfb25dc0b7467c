#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace engine {

// One run of the engine. There is one at a time; when it ends, so do all objects, routines, tweens and
// PerRun statics.
class Engine {
 public:
  explicit Engine(uint64_t seed = 0, DateTime utcNow = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Everything of a frame but the drawing, which is the back end's.
  void Frame(double elapsedSeconds);
  // The normal end: tells the components, then stores the preferences. Without it, the end is a kill.
  void Quit();

 private:
  void RunFixedSteps();

  double unsteppedTime = 0;
};

}  // namespace engine
