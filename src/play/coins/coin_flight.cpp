/*
 * Flies a pooled trail to its target and hands it back on landing. FlyCoins resets the item, since
 * it may still carry the pose of an earlier use, and then runs the movement from Travel and the
 * optional swelling side by side in one sequence.
 */
#include "play/coins/coin_flight.h"

#include "core/pool/tn_pool.h"
#include "core/sound/tn_sound_helper.h"

namespace {

constexpr float kSwollenScale = 2.5f;

Tween Travel(Transform& trail, const CoinFlight& flight) {
  if (flight.via.empty()) return tween::Move(trail, flight.to, flight.duration);
  std::vector<Vec3> points = flight.via;
  points.push_back(flight.to);
  return tween::Path(trail, std::move(points), flight.duration);
}

}  // namespace

void FlyCoins(const Tracked& owner, const CoinFlight& flight, Action onArrival) {
  Object* trail = TNPool::GetItem(CoinFlight::kPoolItem, flight.parent);
  // Without a trail the arrival is reported at once, so that a caller who waits for it can go on.
  if (!trail) return CallOnce(onArrival);
  // The pool leaves an item under the screen that used it last.
  if (!flight.parent) trail->SetParent(nullptr);

  Transform& place = trail->GetTransform();
  place.SetPosition(flight.from);
  place.SetLocalEulerAngles(Vec3(0));
  place.SetLocalScale(1);
  if (flight.chimes) TNSoundHelper::Play("coin_add");

  const Sequence sequence(*trail);
  sequence.Insert(0, Travel(place, flight));
  if (flight.swells) {
    const float half = flight.duration / 2;
    sequence.Insert(0, tween::Scale(place, kSwollenScale, half)).Insert(half, tween::Scale(place, 1, half));
  }
  // The owner is held by a Ref, which is tested on landing. The trail is given back before that
  // test, whether or not the owner still exists.
  sequence.OnComplete([trail, owner = Ref(&owner), onArrival = std::move(onArrival)] {
    TNPool::Abandon(*trail);
    if (owner && onArrival) onArrival();
  });
}
