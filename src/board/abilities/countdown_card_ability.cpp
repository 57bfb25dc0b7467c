/*
 * Counts the turns of an uncovered card and calls Change at the end of each period.
 */
#include "board/abilities/countdown_card_ability.h"

#include "engine/text/label.h"

CountdownCardAbility::CountdownCardAbility(Card& card, int moveTurn) : moveTurn(moveTurn) {
  ShowTurnsLeft(card);
}

void CountdownCardAbility::UpdateCardPerTurn(Card& card) {
  if (card.IsInkedCard() || moveTurn <= 0) return;
  // With a period of 3 the label reads 3, 2, 1; the third turn calls Change and shows 3 again.
  if (++currentTurn % moveTurn == 0) Change(card);
  ShowTurnsLeft(card);
}

void CountdownCardAbility::ShowTurnsLeft(Card& card) const {
  card.TextTurn().SetText(moveTurn > 0 ? std::to_string(moveTurn - currentTurn % moveTurn) : "-");
}
