#include "board/effects/card_move_effect.h"

#include "board/cards/card.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/render/sprite.h"

namespace {

// The effect lasts 1 second, or 1 + 2 * 0.2 = 1.4 when the cards also turn over.
constexpr float kCrossingTime = 1;
constexpr float kHalfFlip = 0.2f;
// How far a card overshoots sideways before it swings into its new place.
constexpr float kSwing = 5;

void StandIn(Sprite& image, const Card& card, const std::string& sprite) {
  image.SetSprite(sprite);
  image.GetTransform().SetLocalPosition(card.GetTransform().LocalPosition());
  image.GetTransform().SetLocalScale(card.GetTransform().LocalScale());
  image.GetTransform().SetLocalEulerAngles({0, 0, card.RestAngle()});
}

}  // namespace

const ClassTable& CardMoveEffect::Class() const {
  static const ClassTable table = Describe<CardMoveEffect>("CardMoveEffect", TNRecycler::Class());
  return table;
}

void CardMoveEffect::SetCard(const Card& c1, const Card& c2) {
  // In front of the whole board, so that a covered card can be seen to travel.
  GetTransform().SetLocalPosition({0, 0, -6});
  GetTransform().SetLocalScale(1);
  visibleCard2 = c2.IsVisible;
  card1spriteName = FaceSprite(c1.CardNumber, c1.CardShape);
  card2spriteName = FaceSprite(c2.CardNumber, c2.CardShape);
  StandIn(*img_card1, c1, card1spriteName);
  // A covered card travels with its back showing; its face is kept by name for the turn.
  StandIn(*img_card2, c2, visibleCard2 ? card2spriteName : kBackSprite);
}

void CardMoveEffect::PlayAnimation(Action OnComplete) {
  Transform &first = img_card1->GetTransform(), &second = img_card2->GetTransform();
  // Both places are read before anything moves, as each path ends where the other begins.
  const Vec3 p1 = first.Position(), p2 = second.Position();
  const float middle = (p1.y + p2.y) / 2;
  // The card on the right swings out to the right and the other to the left, so they pass around
  // each other. From x = 3 and x = -1, the first goes by way of 4 to -1, the second by way of -2
  // to 3.
  const float side = p1.x >= p2.x ? kSwing : -kSwing;
  const Sequence crossing = BeginSequence(std::move(OnComplete));
  crossing.Insert(0, tween::Path(first, {{p2.x + side, middle, p1.z}, p2}, kCrossingTime))
      .Join(tween::Path(second, {{p1.x - side, middle, p2.z}, p1}, kCrossingTime))
      .Join(tween::LocalRotate(first, second.LocalEulerAngles(), kCrossingTime))
      .Join(tween::LocalRotate(second, first.LocalEulerAngles(), kCrossingTime));
  if (!visibleCard2) AddTurnOver(crossing);
  TNSoundHelper::Play("combo1");
}

// Each card takes on the face state, and the angle, of the place that it has come to.
void CardMoveEffect::AddTurnOver(const Sequence& sequence) {
  for (const auto& [image, other] : {std::pair(img_card1, img_card2), std::pair(img_card2, img_card1)}) {
    // Read while the sequence is being built, when the other image still has the angle of the
    // place this one is going to.
    const float angle = other->GetTransform().LocalEulerAngles().z;
    sequence.Insert(kCrossingTime, tween::LocalRotate(image->GetTransform(), {0, 90, angle}, kHalfFlip))
        .Insert(kCrossingTime + kHalfFlip,
                tween::LocalRotate(image->GetTransform(), {0, 0, angle}, kHalfFlip));
  }
  // At 1.2 seconds both images stand edge-on at 90 degrees, so the change of sprites is not seen.
  sequence.InsertCallback(kCrossingTime + kHalfFlip, [this] {
    img_card1->SetSprite(kBackSprite);
    img_card2->SetSprite(card2spriteName);
  });
}
