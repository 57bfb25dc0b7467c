/*
 * Makes the tweens that change a value, such as a position, a scale or a colour. All of them
 * become a ValueTimeline, which blends between two Vec4 values through a getter and a setter;
 * smaller values leave components unused. The start value is read when the tween begins and not
 * when it is made, so options can still be set on the returned handle. Playing starts by itself,
 * as each function hands its timeline to Tweens::Play, directly or through another.
 */
#include "engine/tweens/tweeners.h"

#include <algorithm>

#include "engine/objects/transform.h"
#include "engine/render/renderer.h"
#include "engine/tweens/timeline.h"

namespace engine::tween {
namespace {

class ValueTimeline final : public Timeline {
 public:
  // A negative duration counts as 0, which makes the first step show the end value.
  ValueTimeline(const Tracked& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                float duration)
      : Timeline(owner, std::max(duration, 0.0f)), get(std::move(get)), set(std::move(set)), to(to) {}

  // From 3 to 10 becomes from 10 to 3, and 10 is shown at once. Begin has then done its work, so
  // the later call from Seek does not read the 10 as a new start.
  void Reverse() override {
    Begin();
    std::swap(from, to);
    set(from);
  }

  bool takesShortestTurn = false;

 private:
  void Begin() override {
    if (std::exchange(hasValues, true)) return;
    from = get();
    if (isRelative) {
      to += from;
    } else if (takesShortestTurn) {
      // The start is shifted and the end kept, so the final angle is exactly the one asked for.
      // From 350 to 10 with a difference of 20, the turn runs from -10 to 10. A relative tween
      // skips this and turns the whole way.
      for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - DeltaAngle(from[axis], to[axis]);
    }
  }

  void Show(float time, bool) override {
    // The share is not clamped, so back and elastic eases go past the ends. At exactly 1 the end
    // value is written as it is, without rounding from the blend.
    const float share = easing.At(time, duration);
    set(share == 1 ? to : from + (to - from) * share);
  }

  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  Vec4 from{0};
  Vec4 to;
  bool hasValues = false;
};

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

// The lambdas hold the transform by reference. It is also the owner, and Seek returns before
// calling them once the owner is gone.
std::shared_ptr<ValueTimeline> OfTransform(Transform& transform, Getter get, Setter set, Vec3 to,
                                           float duration) {
  auto timeline = std::make_shared<ValueTimeline>(
      transform, [&transform, get] { return Vec4((transform.*get)(), 0); },
      [&transform, set](Vec4 value) { (transform.*set)(Vec3(value)); }, Vec4(to, 0), duration);
  timeline->target = &transform;
  return timeline;
}

// Each step reads the whole vector again and replaces one axis, so a MoveX and a MoveY can run
// side by side without undoing each other.
Tween OfAxis(Transform& transform, Getter get, Setter set, int axis, float to, float duration) {
  const auto write = [&transform, get, set, axis](float value) {
    Vec3 whole = (transform.*get)();
    whole[axis] = value;
    (transform.*set)(whole);
  };
  const auto read = [&transform, get, axis] { return (transform.*get)()[axis]; };
  return Float(transform, read, write, to, duration).SetTarget(transform);
}

}  // namespace

// The owner only limits the tween's life. The target stays unset, so finding the tween by target
// needs a SetTarget.
Tween Vector(const Tracked& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
             float duration) {
  return Tweens::Play(std::make_shared<ValueTimeline>(owner, std::move(get), std::move(set), to, duration));
}

Tween Float(const Tracked& owner, std::function<float()> get, std::function<void(float)> set, float to,
            float duration) {
  // The number fills all four components, but only x is passed on.
  return Vector(
      owner, [get = std::move(get)] { return Vec4(get()); },
      [set = std::move(set)](Vec4 value) { set(value.x); }, Vec4(to), duration);
}

Tween Between(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set) {
  // The getter is a constant, so the tween starts at the given value whatever the setter has
  // written elsewhere.
  return Float(owner, [from] { return from; }, std::move(set), to, duration);
}

Tween Delay(const Tracked& owner, float seconds, Action action) {
  // A sequence with nothing but a length. The action is its completion callback, so Complete runs
  // it by default, while Kill drops it.
  return Sequence(owner).AppendInterval(seconds).OnComplete(std::move(action));
}

Tween Move(Transform& transform, Vec3 to, float duration) {
  return Tweens::Play(OfTransform(transform, &Transform::Position, &Transform::SetPosition, to, duration));
}

Tween MoveX(Transform& transform, float to, float duration) {
  return OfAxis(transform, &Transform::Position, &Transform::SetPosition, 0, to, duration);
}

Tween MoveY(Transform& transform, float to, float duration) {
  return OfAxis(transform, &Transform::Position, &Transform::SetPosition, 1, to, duration);
}

Tween LocalMove(Transform& transform, Vec3 to, float duration) {
  return Tweens::Play(
      OfTransform(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration));
}

Tween LocalMoveX(Transform& transform, float to, float duration) {
  return OfAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, duration);
}

Tween LocalMoveY(Transform& transform, float to, float duration) {
  return OfAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, duration);
}

Tween Scale(Transform& transform, Vec3 to, float duration) {
  return Tweens::Play(
      OfTransform(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration));
}

Tween Scale(Transform& transform, float to, float duration) { return Scale(transform, Vec3(to), duration); }

Tween ScaleX(Transform& transform, float to, float duration) {
  return OfAxis(transform, &Transform::LocalScale, &Transform::SetLocalScale, 0, to, duration);
}

Tween ScaleY(Transform& transform, float to, float duration) {
  return OfAxis(transform, &Transform::LocalScale, &Transform::SetLocalScale, 1, to, duration);
}

Tween LocalRotate(Transform& transform, Vec3 degrees, float duration, Turn turn) {
  auto timeline = OfTransform(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles,
                              degrees, duration);
  // Has to be set before the tween begins, as Begin reads it; hence the timeline is played only
  // afterwards.
  timeline->takesShortestTurn = turn == Turn::SHORTEST;
  return Tweens::Play(std::move(timeline));
}

Tween Tint(Renderer& renderer, Color to, float duration) {
  const auto get = [&renderer] {
    const Color c = renderer.GetColor();
    return Vec4(c.r, c.g, c.b, c.a);
  };
  // Writes the alpha too. If a Fade runs on the same renderer, the tween made later steps later
  // and its alpha stays.
  const auto set = [&renderer](Vec4 v) { renderer.SetColor({v.x, v.y, v.z, v.w}); };
  return Vector(renderer, get, set, {to.r, to.g, to.b, to.a}, duration).SetTarget(renderer);
}

Tween Fade(Renderer& renderer, float alpha, float duration) {
  // Only the alpha is read and written, so the colour may change meanwhile.
  const auto get = [&renderer] { return renderer.GetColor().a; };
  const auto set = [&renderer](float value) { renderer.SetAlpha(value); };
  return Float(renderer, get, set, alpha, duration).SetTarget(renderer);
}

}  // namespace engine::tween
