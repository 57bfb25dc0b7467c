/*
 * Shows one of two outlines at a time, and returns to the pool with the card's outline on.
 */
#include "board/hints/card_hint.h"

const ClassTable& CardHint::Class() const {
  static const ClassTable table = Describe<CardHint>("CardHint", TNRecycler::Class());
  return table;
}

void CardHint::Release() {
  SetRound(false);
  TNRecycler::Release();
}

void CardHint::SetRound(bool isRound) {
  cardOutline->SetActive(!isRound);
  roundOutline->SetActive(isRound);
}
