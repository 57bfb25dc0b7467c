/*
 * Card lists are searched by identity, so cards of equal rank stay distinct; adding a listed card
 * or removing an unlisted one changes nothing.
 */
#include "board/cards/card_list.h"

#include "board/cards/card.h"

bool Holds(const Cards& cards, const Card& card) {
  return std::ranges::any_of(cards, [&](const Ref<Card>& listed) { return listed == &card; });
}

void AddOnce(Cards& cards, Card& card) {
  if (!Holds(cards, card)) cards.emplace_back(card);
}

void Remove(Cards& cards, const Card& card) {
  std::erase_if(cards, [&](const Ref<Card>& listed) { return listed == &card; });
}
