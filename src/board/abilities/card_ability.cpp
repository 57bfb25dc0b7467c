#include "board/abilities/card_ability.h"

#include "board/cards/card_handler.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/input/box_collider.h"

namespace {

constexpr float kFlightTime = 0.7f;
// The spin ends a little before the flight.
constexpr float kSpinTime = 0.63f;
constexpr float kArcHeight = 5;
// A flying card passes in front of the whole board.
constexpr Vec3 kForward{0, 0, -10};

// A card in the air must not swallow the taps on those that it passes.
Sequence BeginFlight(Card& card, Action OnComplete) {
  const Sequence flight = card.BeginAnimation("move", std::move(OnComplete));
  Transform& transform = card.GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() + kForward);
  card.collider->SetEnabled(false);
  return flight;
}

// An arc bends towards the middle of the screen, high above the card's place on the board.
Vec3 TopOfArc(Vec3 place, float z) { return {place.x * 0.6f, place.y + kArcHeight, z}; }

}  // namespace

void ICardAbility::Uncover(Card& card) {
  CardHandler::Instance().LiftOff(card);
  CardHandler::Instance().ChangeChanceCard();
}

float ICardAbility::SpinAngle(bool isForwards, const Card& card) {
  if (isForwards) return 360;
  return static_cast<int>(card.GetTransform().LocalEulerAngles().z) != 0 ? 0 : -360;
}

void ICardAbility::Animation(Card& card, Vec3 targetPos, Vec3 targetScale, Action OnStart,
                             Action OnComplete) {
  Transform& transform = card.GetTransform();
  const Sequence flight = BeginFlight(card, [&card, targetPos, OnComplete = std::move(OnComplete)] {
    card.UpdateCardAfterAnimation();
    card.GetTransform().SetPosition(targetPos - Vec3(0, 0, 1));
    if (OnComplete) OnComplete();
  });
  const Vec3 from = transform.Position(), to = targetPos + kForward;
  flight.Insert(0, tween::Path(transform, {TopOfArc(from, to.z), to}, kFlightTime))
      .Join(tween::LocalRotate(transform, {0, 0, SpinAngle(to.x > from.x, card)}, kSpinTime, Turn::FULL))
      .Join(tween::Scale(transform, targetScale, kFlightTime))
      .OnStart([&card, OnStart = std::move(OnStart)] {
        card.UpdateCardBeforeAnimation();
        if (OnStart) OnStart();
      });
}

void ICardAbility::Animation(Card& card, Vec3 target, Quat rot, Action OnComplete) {
  Transform& transform = card.GetTransform();
  const Vec3 to = target + kForward;
  const float angle = engine::ToEuler(rot).z;
  const float spin = static_cast<int>(angle) > 180 ? angle : angle + 360;
  const Sequence flight = BeginFlight(card, [&card, target, OnComplete = std::move(OnComplete)] {
    card.GetTransform().SetLocalPosition(target);
    card.collider->SetEnabled(true);
    if (OnComplete) OnComplete();
  });
  flight.Insert(0, tween::LocalPath(transform, {TopOfArc(target, to.z), to}, kFlightTime))
      .Join(tween::LocalRotate(transform, {0, 0, spin}, kSpinTime, Turn::FULL));
}

void ICardAbility::Animation(Card& card, Vec3 target, Card& targetCard, Action OnComplete) {
  // At an even pace, the blade is over the target at the time of the cut.
  constexpr float kWindUp = 0.35f, kCut = 0.525f, kTilt = 0.315f;
  Transform& transform = card.GetTransform();
  const float spin = SpinAngle(target.x > transform.Position().x, card);
  BeginFlight(card, std::move(OnComplete))
      .Insert(0, tween::Move(transform, target + kForward + Vec3(5, 0, 0), kWindUp))
      .Insert(kWindUp,
              tween::Move(transform, target + kForward - Vec3(20, 0, 0), kFlightTime).SetEase(Ease::Linear))
      .InsertCallback(kCut, [swept = Ref(targetCard)] { swept->ShowAbilityAnimation(); })
      .Insert(0, tween::LocalRotate(transform, {85, 0, spin}, kTilt, Turn::FULL));
  TNSoundHelper::Play("seaweed_remove");
}
