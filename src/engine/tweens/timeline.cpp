#include "engine/tweens/timeline.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times are floats: thirty sixtieths of a second must count as half a second.
constexpr double kTolerance = 1e-5;

// A copy runs, because the callback may replace itself.
void Run(Action callback) {  // NOLINT(performance-unnecessary-value-param)
  if (callback) Guarded(callback);
}

}  // namespace

float Timeline::TotalDuration() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

// Any callback may kill or complete this very tween, hence the checks after each.
void Timeline::Seek(double time, Callbacks callbacks) {
  const double position = std::max(time - delay, 0.0);
  const bool reachesEnd = !IsEndless() && time >= TotalDuration() - kTolerance;
  if (!IsAlive() || (!hasBegun && time < delay - kTolerance) || (isAtEnd && reachesEnd)) return;
  const bool withOwn = callbacks != Callbacks::NONE;

  if (!std::exchange(hasBegun, true)) {
    Begin();
    if (withOwn) Run(onStart);
    if (!IsAlive()) return;
  }

  const int64_t lastPass = std::max(loops, 1) - 1;
  const int64_t newPass = reachesEnd     ? lastPass
                          : duration > 0 ? static_cast<int64_t>(position / duration)
                                         : 0;
  FinishPassesBefore(newPass, callbacks == Callbacks::ALL);
  if (!IsAlive()) return;

  const float inPass =
      reachesEnd ? duration : static_cast<float>(position - static_cast<double>(pass) * duration);
  Show(IsBackwards(pass) ? duration - inPass : inPass, callbacks == Callbacks::ALL);
  if (IsAlive() && withOwn && onUpdate) Run(onUpdate);
  if (!IsAlive()) return;

  isAtEnd = reachesEnd;
  if (!reachesEnd) return;
  // A nested tween stays, since its sequence may loop.
  isKilled = !isNested;
  if (withOwn) Run(onComplete);
}

void Timeline::FinishPassesBefore(int64_t newPass, bool withCallbacks) {
  if (newPass > pass) {
    Show(IsBackwards(pass) ? 0 : duration, withCallbacks);
    if (loopKind == Loop::RESTART && IsAlive()) Rewind();
  }
  pass = newPass;
}

}  // namespace engine
