#pragma once

#include "board/abilities/card_ability.h"

// A bomb is never taken by rank. A tap lights it, and it blows itself and its neighbours off the board.
class BombCardAbility final : public ICardAbility {
 public:
  using ICardAbility::Animation;

  static constexpr const char* kFuseTrigger = "play";
  static constexpr float kFuseTime = 0.85f;

  explicit BombCardAbility(engine::Animator& animator);

  bool IsRemoveCard() const override { return false; }
  void UpdateCard(Card& card) override;
  // `OnStart` is called at the blast, before the neighbours are taken along; `OnComplete` when they have
  // fallen.
  void Animation(Card& card, CardsAction OnStart, CardsAction OnComplete) override;

 private:
  // It takes copies, since the blast releases the card and with it this ability.
  static Routine CoExplode(Ref<Card> bomb, Cards neighbours, CardsAction OnStart, CardsAction OnComplete);
  static Tween DropNeighbours(const Card& bomb, const Cards& neighbours);

  Ref<engine::Animator> animator;
  Cards neighborCards;
};
