/*
 * Swings an object's scale between its resting and target values, with y lagging behind x. Awake
 * stores the resting scale, and both OnEnable and Do start CoSwing. `swing` keeps the running
 * routine, so that Do and Reset can stop it.
 */
#include "ui/animation/pudding_animation.h"

const ClassTable& PuddingAnimation::Class() const {
  static const ClassTable table = Describe<PuddingAnimation>("PuddingAnimation", Component::Class())
                                      .Property("targetScale", &PuddingAnimation::targetScale);
  return table;
}

void PuddingAnimation::Do(Object& target) {
  auto& pudding = target.GetOrAdd<PuddingAnimation>();
  pudding.swing.Stop();
  pudding.swing = pudding.StartRoutine(pudding.CoSwing());
}

void PuddingAnimation::Awake() { originalScale = GetTransform().LocalScale(); }
void PuddingAnimation::OnEnable() { swing = StartRoutine(CoSwing()); }
void PuddingAnimation::OnDisable() { Reset(); }

Routine PuddingAnimation::CoSwing() {
  Tweens::Kill(GetTransform());
  Swing(tween::ScaleX(GetTransform(), targetScale.x, duration / 2));
  co_await Seconds{yDelay};
  const Tween vertical = Swing(tween::ScaleY(GetTransform(), targetScale.y, duration / 2));
  // Hangs on y because it ends last: with the defaults x is done after 0.6 s, y after 0.7 s, and
  // the way back ends at 1.3 s.
  if (playOnce) vertical.OnComplete([self = Ref(this)] { self->TweenScaleToOriginal(); });
}

Tween PuddingAnimation::Swing(const Tween& half) const {
  return half.SetEase(ease).SetLoops(playOnce ? 1 : Tween::kEndless, Loop::YOYO);
}

void PuddingAnimation::TweenScaleToOriginal() { tween::Scale(GetTransform(), originalScale, duration / 2); }

void PuddingAnimation::Reset() {
  // Stopped before the tweens are killed: a routine still waiting out `yDelay` would start the y
  // tween afterwards.
  swing.Stop();
  Tweens::Kill(GetTransform());
  GetTransform().SetLocalScale(originalScale);
}
