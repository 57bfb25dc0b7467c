/*
 * Places a button at a fixed local height and slides it to its remembered position with a delayed
 * tween. The slide carries the instance id, so a later Show can find and finish it.
 */
#include "ui/widgets/button_showup_animation.h"

namespace {

constexpr float kStartY = -7;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

const ClassTable& ButtonShowupAnimation::Class() const {
  static const ClassTable table = Describe<ButtonShowupAnimation>("ButtonShowupAnimation", Component::Class())
                                      .Message("Show", &ButtonShowupAnimation::Show);
  return table;
}

void ButtonShowupAnimation::RememberPlace() {
  if (!originalPos) originalPos = GetTransform().LocalPosition();
}

void ButtonShowupAnimation::Show(bool isShow) {
  // A button that starts hidden has not woken yet.
  RememberPlace();
  // A slide still running would go on moving the button after its position is set below.
  Tweens::Complete(std::to_string(InstanceId()));
  GetTransform().SetLocalPosition(*originalPos);
  if (isShow) {
    GetTransform().SetLocalY(kStartY);
    AnimationShowup();
  }
  GetObject().SetActive(isShow);
}

void ButtonShowupAnimation::AnimationShowup() {
  RememberPlace();
  tween::LocalMove(GetTransform(), *originalPos, kSlideSeconds)
      .SetDelay(delay)
      .SetId(std::to_string(InstanceId()));
}
