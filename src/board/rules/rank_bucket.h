#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"

// The ranks that a board may still deal: whole runs from ace to king, so that no rank comes too often.
class RankBucket {
 public:
  // Enough runs for that many cards.
  void Fill(int cardCount);
  // Takes one out at random; 0 from an empty bucket.
  int Draw(engine::Random& random);
  // Trades `given` for the rank above `openRank`, or failing that for the one below.
  std::optional<int> TradeForNeighbour(int given, int openRank);

  const std::vector<int>& Ranks() const { return ranks; }

 private:
  std::vector<int> ranks;
};
