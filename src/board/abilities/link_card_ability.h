#pragma once

#include "board/abilities/card_ability.h"

// The netted fish (LINK1) and the crab (LINK2), which leave as a pair whatever their ranks: the crab sweeps
// over the net. The take runs on the ability of whichever was tapped.
class LinkCardAbility final : public ICardAbility {
 public:
  using ICardAbility::Animation;

  void UpdateCard(Card& card) override;
  void Animation(Card& card, Vec3 targetPos, Vec3 targetScale, Action OnStart, Action OnComplete) override;
  void ShowAnimation(Card& card) override;
  void UpdateCardAfterAnimation(Card& card) override;

 private:
  Ref<Card> link1;
  Ref<Card> link2;
};
