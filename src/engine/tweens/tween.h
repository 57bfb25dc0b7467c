#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/routines/routine.h"
#include "engine/tweens/ease.h"

namespace engine {

class Timeline;

enum class Loop { RESTART, YOYO };
// Which callbacks run when a tween is forced to its end: none, its own start and completion, or also
// those inside a sequence.
enum class Callbacks { NONE, OWN, ALL };

// The handle of an animation. Tweens are made by the functions of tweens/tweeners.h and play by themselves,
// reading their start value when they begin. A tween ends with its owner. A handle may outlive its tween,
// and every operation on such a handle, or on an empty one, does nothing.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(const std::shared_ptr<Timeline>& timeline) : timeline(timeline) {}

  // Without one, the ease is OutQuad.
  Tween SetEase(Ease ease, float overshoot = Easing::kStandardOvershoot, float period = 0) const;
  Tween SetDelay(float seconds) const;
  // Any negative count is endless.
  Tween SetLoops(int count, Loop kind = Loop::RESTART) const;
  Tween SetId(std::string id) const;
  // The key for Tweens::Kill and Tweens::Complete. A tween of a transform or a renderer has that component
  // as its target from the start.
  Tween SetTarget(const Tracked& target) const;
  // The end value counts from the start value.
  Tween SetRelative() const;
  // Jumps to the end value now and runs back to the present one.
  Tween From() const;
  Tween IgnoreTimeScale() const;

  // Each replaces the callback that was set before.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;
  // Stops where it is, without callbacks.
  void Kill() const;
  // Jumps to the end; an endless tween has none and goes on.
  void Complete(Callbacks callbacks = Callbacks::OWN) const;
  // A routine that ends when the tween has ended or was killed.
  Routine WaitForEnd() const;

 protected:
  friend class Sequence;
  std::weak_ptr<Timeline> timeline;
};

// Tweens and callbacks on one timeline. A tween that is put in is the sequence's from then on: it no longer
// answers to its own id or target.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tracked& owner);

  const Sequence& Append(const Tween& tween) const;
  // Starts together with the tween that was put in last.
  const Sequence& Join(const Tween& tween) const;
  const Sequence& Insert(float time, const Tween& tween) const;
  const Sequence& AppendInterval(float seconds) const;
  const Sequence& AppendCallback(Action action) const;
  const Sequence& InsertCallback(float time, Action action) const;
};

// All running tweens, addressed by id or by target.
class Tweens {
 public:
  static void Kill(std::string_view id);
  static void Kill(const Tracked& target);
  static void Complete(std::string_view id, Callbacks callbacks = Callbacks::OWN);
  static void Complete(const Tracked& target, Callbacks callbacks = Callbacks::OWN);
  static void CompleteAll(Callbacks callbacks);
  static bool IsTweening(std::string_view id);
  static bool IsTweening(const Tracked& target);

  // For the engine.
  static Tween Play(std::shared_ptr<Timeline> timeline);
  static void Advance();
  static void KillAll();
};

}  // namespace engine
