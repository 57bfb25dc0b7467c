#pragma once

#include "board/abilities/countdown_card_ability.h"

// The bubble card, which trades its value with a plain card every few turns. The bubble stays in its place.
class MoveCardAbility final : public CountdownCardAbility {
 public:
  MoveCardAbility(Card& card, int moveTurn);

  void UpdateCard(Card& card) override;
  void UpdateCardBeforeAnimation(Card& card) override;

 private:
  void Change(Card& card) override;
};
