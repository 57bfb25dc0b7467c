/*
 * Reduces the cards and the open stock card to plain values and puts them to the take rule.
 */
#include "board/cards/card_take.h"

TakeCard TakeValue(const Card& card) { return {card.CardNumber, card.CardAbility, card.IsInkedCard()}; }

OpenCard TakeValue(const Deck& open) {
  return {open.CardNumber, open.CardShape, open.Type() == Deck::DECKTYPE::JOKER, open.IsJoker()};
}

Take DecideTake(const Card& tapped, const Deck& open, const Cards& uncovered) {
  std::vector<TakeCard> partners;
  partners.reserve(uncovered.size());
  // No card is filtered out here: skipping one would shift the partner's index away from its place
  // in `uncovered`.
  for (const Ref<Card>& card : uncovered) partners.push_back(TakeValue(*card));
  return DecideTake(TakeValue(tapped), TakeValue(open), partners);
}

bool IsPlayable(const Card& card, const Deck& open, const Cards& uncovered) {
  return DecideTake(card, open, uncovered).isAllowed || IsSetOffByTap(TakeValue(card));
}
