/*
 * Blows a bomb and the cards around it off the board. UpdateCard picks the neighbours and lifts
 * them and the bomb off the cards below; Animation then lights the fuse and starts CoExplode,
 * which waits, sets off the blast and removes the bomb at once but the neighbours only after their
 * fall. UpdateCard must come first, since Animation uses the list that it stores.
 */
#include "board/abilities/bomb_card_ability.h"

#include "board/cards/card_handler.h"
#include "board/effects/card_effects.h"
#include "board/rules/reach.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/effects/animator.h"

namespace {

bool GoesWithBomb(const Card& card, const Card& bomb) {
  if (card.IsLinkCard() || card.isLeaving) return false;
  // A free card goes if it lies beside the bomb; a covered one only if the bomb alone covers it
  // and it lies at a corner.
  if (card.GetTopCardCount() == 0) return IsBeside(bomb.GetCell(), card.GetCell());
  const bool isOnlyUnderBomb = card.GetTopCardCount() == 1 && Holds(bomb.BottomCards(), card);
  return isOnlyUnderBomb && IsAtCorner(bomb.GetCell(), card.GetCell());
}

}  // namespace

BombCardAbility::BombCardAbility(engine::Animator& animator) : animator(animator) {
  animator.ResetTrigger(kFuseTrigger);
}

void BombCardAbility::UpdateCard(Card& card) {
  CardHandler& board = CardHandler::Instance();
  neighborCards = board.CardList();
  // Chosen before the bomb is lifted off: afterwards, a card that only the bomb covered would
  // count as free and be judged by the other rule.
  std::erase_if(neighborCards, [&](const Ref<Card>& other) { return !GoesWithBomb(*other, card); });
  board.LiftOff(card);
  for (const Ref<Card>& neighbour : neighborCards) board.LiftOff(*neighbour);
}

void BombCardAbility::Animation(Card& card, CardsAction OnStart, CardsAction OnComplete) {
  animator->SetTrigger(kFuseTrigger);
  CardHandler::Instance().StartRoutine(
      CoExplode(card, neighborCards, std::move(OnStart), std::move(OnComplete)));
}

Routine BombCardAbility::CoExplode(Ref<Card> bomb, Cards neighbours, CardsAction OnStart,
                                   CardsAction OnComplete) {
  co_await Seconds{kFuseTime};
  CardHandler& board = CardHandler::Instance();
  TNSoundHelper::Play("bomb");
  ShowCardEffect(card_effect::kBlast, *bomb);
  // UpdateCard lifted the cards without this call, so those that came free turn up only now, at
  // the blast.
  board.ChangeChanceCard();
  // Set up while the bomb is still on the board, since the throw is worked out from its place and
  // cell.
  Routine drop = DropNeighbours(*bomb, neighbours).WaitForEnd();
  board.UpdateVisibleCardList(*bomb);
  for (const Ref<Card>& neighbour : neighbours) board.UpdateVisibleCardList(*neighbour);
  board.UpdateRemove(*bomb, true);
  CallOnce(OnStart, neighbours);
  for (const Ref<Card>& neighbour : neighbours) board.TakeAlong(*neighbour);

  co_await drop;
  // Left until the fall has ended, because the tweens still move these cards.
  for (const Ref<Card>& neighbour : neighbours) board.UpdateRemove(*neighbour, true);
  CallOnce(OnComplete, neighbours);
}

// They are thrown up and away from the bomb, and fall off the screen.
Tween BombCardAbility::DropNeighbours(const Card& bomb, const Cards& neighbours) {
  const std::string id = bomb.TweenId("bomb");
  Tweens::Complete(id);
  const Sequence drop(CardHandler::Instance());
  for (const Ref<Card>& neighbour : neighbours) {
    Transform& transform = neighbour->GetTransform();
    const float spin = SpinAngle(transform.Position().x < bomb.GetTransform().Position().x, bomb);
    const Vec3 from = transform.LocalPosition();
    // A neighbour in the bomb's own column goes left. From x 2 and y 1, left of the bomb, endX is
    // -8, and the path runs through (-4, 4) to (-8, -30).
    const float endX = from.x + (bomb.GetCell().x < neighbour->GetCell().x ? 10 : -10);
    drop.Insert(0, tween::LocalRotate(transform, {0, 0, spin}, 0.63f, Turn::FULL))
        .Join(tween::LocalPath(transform, {{endX * 0.5f, from.y + 3, from.z}, {endX, -30, from.z}}, 0.7f)
                  .SetEase(Ease::InSine));
  }
  return drop.SetId(id).SetTarget(CardHandler::Instance());
}
