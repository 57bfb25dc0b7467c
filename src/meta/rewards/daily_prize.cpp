/*
 * Weighs a player's wealth against the cost of a level to choose the prizes a draw may pick from,
 * and turns an item into its sprite name.
 */
#include "meta/rewards/daily_prize.h"

#include <fmt/core.h>

std::vector<DailyPrize> DailyPrizeCandidates(int64_t wealth, int levelCost, bool hasPurchased) {
  // At a level cost of 100, exactly 500 is not yet wealthy and exactly 300 is still poor.
  const bool isWealthy = wealth > int64_t{5} * levelCost;
  const bool isPoor = wealth <= int64_t{3} * levelCost;
  if (isWealthy) return {{"undo", 1}, {"coin", 1000}, {"highlight", 1}};
  if (!hasPurchased) return {{"ticket", isPoor ? 5 : 3}};
  if (isPoor) return {{"wave", 1}, {"bomb", 1}, {"hammer", 1}, {"coin", 2000}};
  return {{"undo", 1}, {"coin", 1500}};
}

std::string PrizeSprite(std::string_view item) {
  if (item == "coin") return "img_coin_10000_big";
  if (item == "hammer") return "img_hammer_big";
  if (item == "ticket") return "img_ticket_big";
  return fmt::format("icon_item_{}_big", item);
}
