/*
 * Fill loads the list of ranks; Draw shrinks it, while a trade leaves its size as it was.
 */
#include "board/rules/rank_bucket.h"

#include <algorithm>

#include "board/rules/ranks.h"

void RankBucket::Fill(int cardCount) {
  ranks.clear();
  // Whole runs only: 20 cards get 26 ranks, so some may stay undealt.
  while (std::ssize(ranks) < cardCount) {
    for (int rank = kAce; rank <= kKing; ++rank) ranks.push_back(rank);
  }
}

int RankBucket::Draw(engine::Random& random) {
  if (ranks.empty()) return kNoRank;
  const auto drawn = ranks.begin() + random.Below(static_cast<int>(ranks.size()));
  const int rank = *drawn;
  ranks.erase(drawn);
  return rank;
}

std::optional<int> RankBucket::TradeForNeighbour(int given, int openRank) {
  // For an open king the ace is looked for first, then the queen.
  for (const int wanted : {RankAbove(openRank), RankBelow(openRank)}) {
    const auto found = std::ranges::find(ranks, wanted);
    if (found == ranks.end()) continue;
    ranks.erase(found);
    ranks.push_back(given);
    return wanted;
  }
  return std::nullopt;
}
