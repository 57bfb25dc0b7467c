/*
 * Each time the object is enabled, it snaps to 2.4 times its size and 50 degrees of tilt, then
 * tweens both back to rest together under the result popup's clear tween id.
 */
#include "play/result/star_stamp.h"

#include "play/result/result_popup_handler.h"

const ClassTable& StarStamp::Class() const {
  static const ClassTable table = Describe<StarStamp>("StarStamp", Component::Class());
  return table;
}

void StarStamp::OnEnable() {
  constexpr float kDuration = 0.35f;
  Transform& place = GetTransform();
  place.SetLocalScale(2.4f);
  place.SetLocalEulerAngles({0, 0, 50});
  Sequence(*this)
      .Append(tween::Scale(place, 1, kDuration).SetEase(Ease::OutBack))
      .Join(tween::LocalRotate(place, Vec3(0), kDuration))
      .SetId(ResultPopupHandler::kClearTweenId);
}
