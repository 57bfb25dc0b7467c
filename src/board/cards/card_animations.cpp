// A card's own animations. They turn about the angle at which the card rests rather than the one it has at
// the moment, so that one which starts in the middle of another cannot leave the card askew.

#include "board/cards/card.h"
#include "core/sound/tn_sound_helper.h"

namespace {

constexpr std::array<const char*, 3> kAnimationKinds = {"move", "rotation", "shake"};
constexpr float kHalfFlip = 0.2f;
constexpr float kShakeAngle = 10;
constexpr float kLiftedDepth = -13;

}  // namespace

std::string Card::TweenId(std::string_view kind) const { return fmt::format("{}_{}", InstanceId(), kind); }

Sequence Card::BeginAnimation(std::string_view kind, Action OnComplete) {
  // A flip must not lose the change of face in its middle.
  Tweens::Complete(TweenId(kind), kind == "rotation" ? Callbacks::ALL : Callbacks::OWN);
  IsPlayingAnimation = true;
  Sequence sequence(*this);
  sequence.SetId(TweenId(kind))
      .SetTarget(GetTransform())
      .OnComplete([this, OnComplete = std::move(OnComplete)] {
        if (OnComplete) OnComplete();
        RefreshPlayingAnimation();
      });
  return sequence;
}

void Card::RefreshPlayingAnimation() {
  const auto isRunning = [this](const char* kind) { return Tweens::IsTweening(TweenId(kind)); };
  IsPlayingAnimation = isBeingHit || std::ranges::any_of(kAnimationKinds, isRunning);
}

void Card::SetBeingHit(bool value) {
  isBeingHit = value;
  RefreshPlayingAnimation();
}

void Card::KillAnimation() {
  for (const char* kind : kAnimationKinds) Tweens::Kill(TweenId(kind));
  RefreshPlayingAnimation();
}

void Card::CompleteAnimation() {
  for (const char* kind : kAnimationKinds) Tweens::Complete(TweenId(kind), Callbacks::ALL);
}

void Card::AnimationStart(int order, Action OnComplete) {
  const Sequence drop = BeginAnimation("move", std::move(OnComplete));
  const Vec3 target = GetTransform().LocalPosition();
  GetTransform().SetLocalXY({0, 20});
  drop.Insert(order * 0.05f, tween::LocalMove(GetTransform(), target, 0.5f).SetEase(Ease::OutBack));
}

void Card::TurnOver(float startTime, Action atEdge) {
  Tweens::Complete(TweenId("shake"));
  BeginAnimation("rotation")
      .Insert(startTime, tween::LocalRotate(GetTransform(), {0, 90, restAngle}, kHalfFlip))
      .InsertCallback(startTime + kHalfFlip, std::move(atEdge))
      .Insert(startTime + kHalfFlip, tween::LocalRotate(GetTransform(), {0, 0, restAngle}, kHalfFlip));
}

void Card::SetVisibleWithAnimationRotation(bool isVisible) {
  if (isUnveiled) return SetVisible(isVisible);
  TurnOver(0, [this, isVisible] { SetVisible(isVisible); });
  IsVisible = isVisible;
}

// The delay grows with the column, so that the cards turn as the wave passes.
void Card::UseWaveItem(int cardNum, char cardShape, bool isChangeCard) {
  TurnOver(index.x * 0.077f + 0.15f, [=, this] {
    if (isChangeCard) ChangeCard(cardNum, cardShape);
  });
}

void Card::AnimationShake() {
  if (IsLinkCard()) return;
  // A wave's flip may still be waiting for its turn; it must not be cut short.
  if (Tweens::IsTweening(TweenId("rotation"))) return TNSoundHelper::Play("card_shake");
  const Sequence shake = BeginAnimation("shake");
  for (const float offset : {-kShakeAngle, kShakeAngle, -kShakeAngle, kShakeAngle, 0.0f}) {
    shake.Append(tween::LocalRotate(GetTransform(), {0, 0, restAngle + offset}, 0.1f));
  }
  TNSoundHelper::Play("card_shake");
}

void Card::UseHammerItem(bool isOn) {
  Transform& transform = GetTransform();
  const std::string id = TweenId("hammer_effect");
  Tweens::Kill(id);
  if (isOn) CompleteAnimation();
  transform.SetLocalEulerAngles({0, 0, restAngle});
  transform.SetLocalZ(isOn ? kLiftedDepth : DepthOfLayer(index.z));
  if (!isOn) return;

  const bool leansRight = engine::DeltaAngle(0, restAngle) < 0;
  transform.SetLocalEulerAngles({0, 0, restAngle + (leansRight ? kShakeAngle : -kShakeAngle)});
  tween::LocalRotate(transform, {0, 0, restAngle}, 0.5f)
      .SetEase(Ease::OutElastic, 0.1f, 0.15f)
      .SetLoops(Tween::kEndless, Loop::YOYO)
      .SetId(id);
}
