#pragma once

#include "board/cards/card.h"

namespace bot {

// Picks the card to tap, as an attentive player does: the start of the longest run among the face-up cards,
// and of two such runs the one that digs deeper. It reads no rank that is face down.
Card& ChooseCard(const Cards& playable, const Cards& uncovered);

}  // namespace bot
