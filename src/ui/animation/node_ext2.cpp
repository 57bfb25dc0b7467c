/*
 * Builds the turning, scaling and sliding tweens of an object and places it above the lower edge
 * of the view. The tween builders bring whatever still moves the transform to its end first, so
 * that relative targets and rest poses are read from a settled object and not from the middle of
 * an earlier animation. Most return the tween, on which the caller can set more.
 */
#include "ui/animation/node_ext2.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace TNCommon {
namespace {

constexpr float kShakeAmplitude = 0.1f;
constexpr float kShakePeriod = 0.15f;

// The object's transform, with whatever still moved it brought to its end.
Transform& Settled(Object& go) {
  Tweens::Complete(go.GetTransform());
  return go.GetTransform();
}

// A negative duration asks for turns of that length without end.
Tween Spin(Transform& transform, Vec3 degrees, float dur) {
  // The sign of the duration only picks the loop count: -2 gives endless turns of 2 seconds each,
  // 2 gives a single one.
  return tween::LocalRotate(transform, degrees, std::abs(dur), Turn::FULL)
      .SetEase(Ease::Linear)
      .SetLoops(dur < 0 ? Tween::kEndless : 1);
}

// The given angles are where the motion starts; it springs back to the rotation the object has
// now.
Tween SpringBackFrom(Transform& transform, Vec3 degrees, float dur) {
  return tween::LocalRotate(transform, degrees, dur)
      .From()
      .SetEase(Ease::OutElastic, kShakeAmplitude, kShakePeriod);
}

}  // namespace

// Clockwise is negative about z, so two clockwise turns ask for -720 degrees.
Tween NodeExt2::Round(Object& go, float count, float dur, bool clockwise) {
  return Spin(Settled(go), {0, 0, (clockwise ? -360 : 360) * count}, dur);
}

// The angle is added to the current rotation, and its sign sets the direction.
Tween NodeExt2::RoundX(Object& go, float angle, float dur, bool) {
  return Spin(Settled(go), {angle, 0, 0}, dur).SetRelative();
}

Tween NodeExt2::RoundY(Object& go, float angle, float dur, bool) {
  return Spin(Settled(go), {0, angle, 0}, dur).SetRelative();
}

Tween NodeExt2::ShakeRot(Object& go, float dur, float angle) {
  return SpringBackFrom(Settled(go), {0, 0, angle}, dur);
}

Tween NodeExt2::Shake(Object& go, float dur, Vec2 offset) {
  Transform& transform = Settled(go);
  // The offset tilts x and y on top of the present angles: (5, 0) on an object at (0, 0, 30)
  // starts from (5, 0, 30). ShakeRot starts from its bare angle instead.
  return SpringBackFrom(transform, transform.LocalEulerAngles() + Vec3(offset, 0), dur);
}

Tween NodeExt2::Rotate(Object& go, float eulerZ, float dur) {
  return tween::LocalRotate(Settled(go), {0, 0, eulerZ}, dur).SetRelative();
}

Tween NodeExt2::RotateY(Object& go, float eulerY, float dur) {
  return tween::LocalRotate(Settled(go), {0, eulerY, 0}, dur).SetRelative();
}

void NodeExt2::PopRotate(Object& go) {
  // The recursive fades use the object's name as their id too, so this also finishes such a fade.
  Tweens::Complete(go.Name());
  Transform& transform = go.GetTransform();
  // Read only after the earlier run is finished; a call in the middle of one would otherwise take
  // the enlarged scale for the normal one, and the object would stay bigger.
  const Vec3 scale = transform.LocalScale();
  Sequence sequence(go);
  sequence.Append(tween::Scale(transform, scale * 1.2f, 0.2f));
  sequence.Append(Round(go, 1, 1, true));
  // Growing ends at 0.2 s and the turn at 1.2 s, so the object holds its size for 0.1 s before it
  // shrinks until 1.5 s.
  sequence.Insert(1.3f, tween::Scale(transform, scale, 0.2f)).SetId(go.Name());
}

// Grows from the scale the object has now, so it must be shrunk beforehand for the pop to show;
// Popout leaves it at 0.
Tween NodeExt2::Popup(Object& go, float dur) {
  return tween::Scale(Settled(go), 1, dur).SetEase(Ease::OutBack).OnStart([&go] { Activate(&go); });
}

Tween NodeExt2::Popout(Object& go, float dur, bool autoDestruct) {
  return tween::Scale(Settled(go), 0, dur).SetEase(Ease::InQuad).OnComplete([&go, autoDestruct] {
    Deactivate(&go, autoDestruct);
  });
}

// The returned tween covers the scale alone. The fade runs beside it and does the deactivating at
// its own end.
Tween NodeExt2::PopupFadeOut(Object& go, float dur, bool autoDestruct) {
  FadeOut(go, dur, autoDestruct);
  return tween::Scale(Settled(go), 2, dur);
}

Tween NodeExt2::PopupFadeIn(Object& go, float dur) {
  FadeIn(go, dur, 1);
  return tween::Scale(Settled(go), 2, dur).From();
}

Tween NodeExt2::Bounce(Object& go, float offsetY, int count, float period, const std::string& tweenId) {
  Transform& transform = Settled(go);
  const Vec3 home = transform.Position();
  // The path ends at home, so every loop starts from the same place; the period is the time of one
  // loop.
  return tween::Path(transform, {home + Vec3(0, offsetY, 0), home}, period)
      .SetEase(Ease::OutBounce)
      .SetLoops(count)
      .SetId(tweenId);
}

Tween NodeExt2::Slide(Object& go, Vec3 offset, float dur, Ease ease, float easeParam) {
  return tween::Move(Settled(go), offset, dur).SetRelative().SetEase(ease, easeParam);
}

Tween NodeExt2::Slide2(Object& go, Vec2 offset, float dur, Ease ease, float easeParam) {
  return Slide(go, {offset, 0}, dur, ease, easeParam);
}

Tween NodeExt2::SlideLocal(Object& go, Vec3 offset, float dur, Ease ease, float easeParam) {
  return SlideLocalAbs(go, offset, dur, ease, easeParam).SetRelative();
}

Tween NodeExt2::SlideLocal2(Object& go, Vec2 offset, float dur, Ease ease, float easeParam) {
  return SlideLocal(go, {offset, 0}, dur, ease, easeParam);
}

Tween NodeExt2::SlideLocalAbs(Object& go, Vec3 offset, float dur, Ease ease, float easeParam) {
  return tween::LocalMove(Settled(go), offset, dur).SetEase(ease, easeParam);
}

Tween NodeExt2::SlideXAbs(Object& go, float xPos, float dur, Ease ease, float easeParam) {
  const Vec3 world = Settled(go).Position();
  return SlideLocalAbs(go, {xPos, world.y, world.z}, dur, ease, easeParam);
}

Tween NodeExt2::SlideYAbs(Object& go, float yPos, float dur, Ease ease, float easeParam) {
  const Vec3 world = Settled(go).Position();
  return SlideLocalAbs(go, {world.x, yPos, world.z}, dur, ease, easeParam);
}

Tween NodeExt2::SlideX(Object& go, float xPos, float dur, Ease ease, float easeParam) {
  return SlideLocal2(go, {xPos, 0}, dur, ease, easeParam);
}

Tween NodeExt2::SlideY(Object& go, float yPos, float dur, Ease ease, float easeParam) {
  return SlideLocal2(go, {0, yPos}, dur, ease, easeParam);
}

Tween NodeExt2::SlideXYElastic(Object& go, float xPos, float yPos, float dur, float amplitude, float period) {
  // SlideLocal2 passes on a single ease parameter, so the ease is set again to add the period.
  return SlideLocal2(go, {xPos, yPos}, dur, Ease::OutElastic, amplitude)
      .SetEase(Ease::OutElastic, amplitude, period);
}

// Without a main camera the object stays where it is. With an orthographic size of 5, a screen
// 1000 pixels high and an object 1 unit tall, an offset of 100 gives 1 + 0.5 - 5 = -3.5. Half the
// height is added so that the lower edge, not the centre, stands at the offset.
void NodeExt2::PositionFromBottom(Object& go, float pixelOffset) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Renderer* renderer = go.Get<Renderer>();
  const float halfHeight = renderer ? renderer->Bounds().Height() / 2 : 0;
  const float unitsPerPixel = 2 * camera->OrthographicSize() / engine::Screen::Size().y;
  go.GetTransform().SetLocalY(unitsPerPixel * pixelOffset + halfHeight - camera->OrthographicSize());
}

}  // namespace TNCommon
