#pragma once

#include "board/cards/card.h"
#include "board/rules/take_rule.h"
#include "board/stock/deck.h"

// The take rule, asked of the cards in play.

TakeCard TakeValue(const Card& card);
OpenCard TakeValue(const Deck& open);

// The partner's place is its place in `uncovered`.
Take DecideTake(const Card& tapped, const Deck& open, const Cards& uncovered);

// A tap on it now takes it, with a partner or onto the open card, or sets it off.
bool IsPlayable(const Card& card, const Deck& open, const Cards& uncovered);
