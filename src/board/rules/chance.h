#pragma once

#include "board/rules/ranks.h"
#include "engine/base/random.h"

// Each of these is exactly one draw from the source.

inline bool Roll(engine::Random& random, int percent) { return random.Between(1, 100) <= percent; }

inline int DrawRank(engine::Random& random) { return random.Between(kAce, kKing); }

inline char DrawSuit(engine::Random& random) { return kSuits[random.Below(kSuits.size())]; }

inline int DrawNeighbour(engine::Random& random, int rank) {
  return random.Below(2) == 1 ? RankBelow(rank) : RankAbove(rank);
}

// The list must not be empty.
template <class List>
auto& DrawFrom(engine::Random& random, List& list) {
  return list.at(random.Below(static_cast<int>(list.size())));
}
