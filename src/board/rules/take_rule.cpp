/*
 * Turns a kind's code into its table row, and judges a card by that row's way and suits together
 * with rank, ink and jokers. DecideTake settles blasts and ink first, and then either looks for a
 * partner or asks FitsOpenCard, which is FitsRank plus the joker case.
 */
#include "board/rules/take_rule.h"

namespace {

using Kind = Data::CardKind;

// A code that no kind has is taken as a plain card.
const Kind& RowOf(int kind) {
  const Kind* row = Data::FindKind(kind);
  return row ? *row : Data::KindOf(Kind::BASE);
}

// An empty list of suits sets no limit.
bool GoesOntoSuit(const Kind& kind, char suit) {
  return kind.ontoSuits.empty() || kind.ontoSuits.find(suit) != std::string_view::npos;
}

int PartnerKind(int kind) { return kind == Kind::LINK1 ? Kind::LINK2 : Kind::LINK1; }

bool IsFreeOfInk(const TakeCard& card, const OpenCard& open) { return !card.isInked || open.showsJoker; }

// The first match wins. The tapped card may be in the list, since a kind is never its own partner.
std::optional<std::size_t> FindPartner(int kind, std::span<const TakeCard> uncovered) {
  for (std::size_t i = 0; i < uncovered.size(); ++i) {
    if (uncovered[i].kind == PartnerKind(kind) && !uncovered[i].isInked) return i;
  }
  return std::nullopt;
}

}  // namespace

TakeWay WayOfTaking(int kind) { return RowOf(kind).way; }

bool FitsOpenCard(const TakeCard& card, const OpenCard& open) { return open.isJoker || FitsRank(card, open); }

// The open card's rank is the one asked about: no rank is next to a blank's.
bool FitsRank(const TakeCard& card, const OpenCard& open) {
  // The order of the arguments matters: the neighbours of a card from 1 to 13 are themselves 1 to
  // 13, so a blank's 0 matches none. The other way round, RankAbove(0) is 1 and an ace would fit a
  // blank.
  return !open.isJoker && IsNextTo(open.rank, card.rank) && GoesOntoSuit(RowOf(card.kind), open.suit);
}

bool IsBareJoker(const OpenCard& open) { return open.isJoker && open.showsJoker; }

bool IsPointedAtByLesson(const TakeCard& card, const OpenCard& open) {
  return IsBareJoker(open) ? WayOfTaking(card.kind) != TakeWay::InPair : FitsRank(card, open);
}

Take DecideTake(const TakeCard& tapped, const OpenCard& open, std::span<const TakeCard> uncovered) {
  const TakeWay way = WayOfTaking(tapped.kind);
  if (way == TakeWay::Blast || !IsFreeOfInk(tapped, open)) return {};
  if (way == TakeWay::InPair) {
    const std::optional<std::size_t> partner = FindPartner(tapped.kind, uncovered);
    return {partner.has_value(), partner};
  }
  return {FitsOpenCard(tapped, open), std::nullopt};
}

bool FitsWithoutHelp(const TakeCard& card, const OpenCard& open) {
  return WayOfTaking(card.kind) != TakeWay::InPair && !card.isInked && FitsOpenCard(card, open);
}

bool IsSetOffByTap(const TakeCard& card) { return WayOfTaking(card.kind) == TakeWay::Blast && !card.isInked; }
