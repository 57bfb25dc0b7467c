/*
 * Keeps the time that BeginFrame and PassWithoutFrames push forward. Real time takes in all that
 * elapses, and UTC is derived from it; game time takes in capped and scaled frames.
 */
#include "engine/time/clock.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was instead of jumping ahead.
constexpr double kLongestFrame = 1.0 / 3;

struct State {
  int64_t frameCount = 0;
  double time = 0;
  double realTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  DateTime utcAtStart;
};
PerRun<State> state;

}  // namespace

int64_t Clock::FrameCount() { return state->frameCount; }
double Clock::Time() { return state->time; }
float Clock::DeltaTime() { return state->deltaTime; }
float Clock::UnscaledDeltaTime() { return state->unscaledDeltaTime; }
float Clock::TimeScale() { return state->timeScale; }
void Clock::SetTimeScale(float scale) { state->timeScale = std::max(scale, 0.0f); }
double Clock::RealTime() { return state->realTime; }
DateTime Clock::UtcNow() { return state->utcAtStart + TimeSpan::Seconds(state->realTime); }

void Clock::BeginFrame(double elapsedSeconds) {
  ++state->frameCount;
  state->realTime += elapsedSeconds;
  // A stall of 2 seconds at a time scale of 0.5 adds 2 to real time, but a third of a second,
  // halved to 0.167, to game time.
  state->unscaledDeltaTime = static_cast<float>(std::min(elapsedSeconds, kLongestFrame));
  state->deltaTime = state->unscaledDeltaTime * state->timeScale;
  state->time += state->deltaTime;
}

void Clock::PassWithoutFrames(double seconds) { state->realTime += seconds; }
// Moves the start instead of real time, so UtcNow gives `now` while RealTime is undisturbed.
void Clock::SetUtcNow(DateTime now) { state->utcAtStart = now - TimeSpan::Seconds(state->realTime); }

}  // namespace engine
