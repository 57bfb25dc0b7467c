#pragma once

#include "board/abilities/countdown_card_ability.h"

// The rainbow card, which takes a new value every few turns.
class RandomCardAbility final : public CountdownCardAbility {
 public:
  RandomCardAbility(Card& card, int moveTurn, int randomChancePercent);

  void UpdateCard(Card& card) override;

 private:
  void Change(Card& card) override;

  // That the new rank lies next to that of an uncovered card.
  int changeChancePercent;
};
