#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace engine {

// The only source of time in the game. It moves when the frame loop says so, which makes a headless run
// repeatable and lets a test skip a week.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;

  static int64_t FrameCount();
  // Game time: follows the time scale, and stands still while no frames run.
  static double Time();
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);

  // Seconds since the program started, time spent in the background included.
  static double RealTime();

  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocal(); }
  static DateTime Today() { return Now().Date(); }

  // For the frame loop and the tests.
  static void BeginFrame(double elapsedSeconds);
  static void PassWithoutFrames(double seconds);
  static void SetUtcNow(DateTime now);
};

}  // namespace engine
