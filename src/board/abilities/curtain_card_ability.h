#pragma once

#include "board/abilities/card_ability.h"

// The octopus. While it lies uncovered it inks the uncovered cards around it, which then only a joker takes.
class CurtainCardAbility final : public ICardAbility {
 public:
  CurtainCardAbility(Card& card, Object& curtain) : card(card), curtain(curtain) {}

  void UpdateCard(Card& taken) override;
  void UpdateCardAfterAnimation(Card&) override { LiftInk(); }
  void UpdateUseHammerItem() override { LiftInk(); }
  void UpdateVisibleCard(bool isVisible) override;
  void ForgetCard(const Card& other) override;

 private:
  void LiftInk();

  // The cards that carry this curtain's ink.
  Cards aroundCards;
  Ref<Card> card;
  Ref<Object> curtain;
};
