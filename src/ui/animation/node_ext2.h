#pragma once

#include "engine/prelude.h"
#include "ui/property_access.h"

namespace TNCommon {

// Small animations of one object: fades, spins, pops, slides and blinks. Durations are seconds. The fades
// and blinks act on the object's sprite, else its text, else its renderer when that has a colour; without one
// they return an empty tween and never call back. A fade or a change of colour does not end one that is still
// running on the same renderer: while both run the later is drawn, and the earlier has the last word if it
// ends later. A screen that turns back in the middle of a fade kills the renderer's tweens first.
class NodeExt2 : public PropertyAccess {
 public:
  // The object shows once the tween starts.
  static Tween FadeIn(Object& go, float duration, float targetAlpha = 1, Action onComplete = {});
  // At the end the object is deactivated, or else its renderer is disabled.
  static Tween FadeOut(Object& go, float duration, bool deActivate = false, Action onComplete = {});
  // These two also fade every active descendant, in one sequence whose id is the object's name.
  static Sequence FadeInRecursively(Object& go, float duration, float targetAlpha = 1,
                                    Action onComplete = {});
  static Sequence FadeOutRecursively(Object& go, float duration, bool deActivate = false,
                                     Action onComplete = {});
  static Tween ChangeColor(Object& go, Renderer& component, Color targetColor, float duration,
                           Action onComplete = {});
  static Tween ChangeColor(Object& go, float duration, Color targetColor, Action onComplete = {});
  // What the fades and blinks act on. Reports a renderer without a colour as an error, which they do not. An
  // object without a renderer is none, in silence.
  static Renderer* FindColoredObject(const Object& go);

  static void Activate(Object* go);
  static void Deactivate(Object* go, bool autoDestruct, const Action& onComplete = {});

  // A negative duration repeats without end.
  static Tween Round(Object& go, float count, float dur, bool clockwise);
  static Tween RoundX(Object& go, float angle, float dur, bool clockwise);
  static Tween RoundY(Object& go, float angle, float dur, bool clockwise);
  static Tween ShakeRot(Object& go, float dur, float angle);
  static Tween Shake(Object& go, float dur, Vec2 offset);
  static Tween Rotate(Object& go, float eulerZ, float dur);
  static Tween RotateY(Object& go, float eulerY, float dur);

  static void PopRotate(Object& go);
  static Tween Popup(Object& go, float dur);
  static Tween Popout(Object& go, float dur, bool autoDestruct);
  static Tween PopupFadeOut(Object& go, float dur, bool autoDestruct);
  static Tween PopupFadeIn(Object& go, float dur);
  static Tween Bounce(Object& go, float offsetY, int count, float period, const std::string& tweenId = {});

  static Tween Slide(Object& go, Vec3 offset, float dur, Ease ease, float easeParam);
  static Tween Slide2(Object& go, Vec2 offset, float dur, Ease ease, float easeParam);
  static Tween SlideLocal(Object& go, Vec3 offset, float dur, Ease ease, float easeParam);
  static Tween SlideLocal2(Object& go, Vec2 offset, float dur, Ease ease, float easeParam);
  static Tween SlideLocalAbs(Object& go, Vec3 offset, float dur, Ease ease, float easeParam);
  static Tween SlideXAbs(Object& go, float xPos, float dur, Ease ease, float easeParam);
  static Tween SlideYAbs(Object& go, float yPos, float dur, Ease ease, float easeParam);
  static Tween SlideX(Object& go, float xPos, float dur, Ease ease, float easeParam);
  static Tween SlideY(Object& go, float yPos, float dur, Ease ease, float easeParam);
  static Tween SlideXYElastic(Object& go, float xPos, float yPos, float dur, float amplitude, float period);

  static Tween Blink(Object& go, float freq);
  static Tween Blink2(Object& go, int count, float period, float alphaMax);
  static bool StopBlink(Object& go);

  // Stands the object that many pixels above the lower edge of the main camera's view.
  static void PositionFromBottom(Object& go, float pixelOffset);
};

}  // namespace TNCommon
