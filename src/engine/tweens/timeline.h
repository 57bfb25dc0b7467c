#pragma once

#include <string>

#include "engine/tweens/tween.h"

namespace engine {

// What stands behind a Tween handle: its delay, loops and callbacks. A subclass shows one pass.
class Timeline {
 public:
  explicit Timeline(const Tracked& owner, float duration) : duration(duration), owner(&owner) {}
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;
  virtual ~Timeline() = default;

  bool IsAlive() const { return !isKilled && owner; }
  bool IsEndless() const { return loops < 0; }
  // With the delay and every loop; an endless one counts a single pass.
  float TotalDuration() const;

  // Shows the state at `time`, counted from the beginning of the delay.
  void Seek(double time, Callbacks callbacks);
  virtual void Reverse() {}

  Easing easing;
  float duration;
  float delay = 0;
  int loops = 1;
  Loop loopKind = Loop::RESTART;
  bool isRelative = false;
  bool ignoresTimeScale = false;
  bool isNested = false;
  bool isKilled = false;
  double elapsed = 0;
  std::string id;
  Ref<const Tracked> target;
  Action onStart, onUpdate, onComplete;

 protected:
  // Reads the start values.
  virtual void Begin() {}
  virtual void Show(float time, bool withCallbacks) = 0;
  // Prepares the next pass of a loop that restarts.
  virtual void Rewind() {}

 private:
  void FinishPassesBefore(int64_t newPass, bool withCallbacks);
  bool IsBackwards(int64_t somePass) const { return loopKind == Loop::YOYO && somePass % 2 == 1; }

  Ref<const Tracked> owner;
  int64_t pass = 0;
  bool hasBegun = false;
  bool isAtEnd = false;
};

}  // namespace engine
