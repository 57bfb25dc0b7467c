#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct DailyPrize {
  std::string item;
  int count = 0;

  bool operator==(const DailyPrize&) const = default;
};

// What the daily pick may hold: the poorer the player, the more it helps. Wealth is in coins, with each
// ticket worth one level.
std::vector<DailyPrize> DailyPrizeCandidates(int64_t wealth, int levelCost, bool hasPurchased);

// The sprite that shows a wallet item large.
std::string PrizeSprite(std::string_view item);
