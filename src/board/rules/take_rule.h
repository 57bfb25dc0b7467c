#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "board/rules/ranks.h"
#include "core/data/format/card_kinds.h"

// Whether a tapped card of the tableau may be taken, from values alone. The play scene asks at every tap, and
// everything else that needs to know what a tap would do asks here too, so that a new kind of card, or a new
// way of taking one, is taught in one place.

// A card of the tableau: its rank, its kind (a code of Data::CardKind) and whether ink covers it.
struct TakeCard {
  int rank = kNoRank;
  int kind = 0;
  bool isInked = false;
};

// A card taken onto a joker gives the pile its value at once, but covers the joker only when it lands; until
// then the joker still frees inked cards.
struct OpenCard {
  int rank = kNoRank;
  // One of kSuits, kJokerSuit, or blank before the card has a value.
  char suit = ' ';
  // Its value is a joker's.
  bool isJoker = false;
  // A joker lies there still.
  bool showsJoker = false;
};

struct Take {
  bool isAllowed = false;
  // Of a card taken in a pair: where its partner is among the cards that could partner it.
  std::optional<std::size_t> partner;

  friend bool operator==(const Take&, const Take&) = default;
};

using TakeWay = Data::TakeWay;

// As the kind's row in Data::kCardKinds says.
TakeWay WayOfTaking(int kind);

// A joker takes every card, any other open card the neighbours of its rank, of the suits that the kind's row
// names.
bool FitsOpenCard(const TakeCard& card, const OpenCard& open);

// The rank part alone: the open card's rank is next to the card's, and the card goes onto its suit. It is
// what a draw passes by. A blank open card and a joker have no rank that a card fits.
bool FitsRank(const TakeCard& card, const OpenCard& open);

// A joker lies there, and no card is on its way onto it yet: it is the joker that a tap takes onto.
bool IsBareJoker(const OpenCard& open);

// On a bare joker every card but a pair's, which the joker takes or a tap sets off; on any other open card
// every card whose rank fits, ink and all.
bool IsPointedAtByLesson(const TakeCard& card, const OpenCard& open);

// In order: a blast is never a take; ink waits for a joker; a pair needs an uncovered partner without ink;
// any other card has to fit the open card. `uncovered` may hold the tapped card.
Take DecideTake(const TakeCard& tapped, const OpenCard& open, std::span<const TakeCard> uncovered);

// It fits the open card, and wants neither a partner nor a joker for its ink: what the hints show, and what a
// run of takes is made of. Bombs are not left out.
bool FitsWithoutHelp(const TakeCard& card, const OpenCard& open);

// A refused tap on it sets it off, where it only shakes any other card.
bool IsSetOffByTap(const TakeCard& card);
