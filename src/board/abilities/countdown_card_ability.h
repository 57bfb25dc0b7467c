#pragma once

#include "board/abilities/card_ability.h"

// A card that changes every few turns and shows how many are left. Ink stops the count.
class CountdownCardAbility : public ICardAbility {
 public:
  void UpdateCardPerTurn(Card& card) override;

 protected:
  // With a period of 0 the card never changes.
  CountdownCardAbility(Card& card, int moveTurn);

  virtual void Change(Card& card) = 0;

 private:
  void ShowTurnsLeft(Card& card) const;

  int moveTurn;
  int currentTurn = 0;
};
