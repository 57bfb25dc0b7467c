#include "play/items/item_prices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Shares of the level's cost: up to level 20, up to level 50, and beyond.
using Factors = std::array<float, 3>;
// For the first purchase, the second, and every later one.
using RisingFactors = std::array<Factors, 3>;

constexpr RisingFactors kUndo{{{0.1f, 0.2f, 0.25f}, {0.2f, 0.4f, 0.5f}, {0.4f, 0.8f, 1.0f}}};
constexpr RisingFactors kMoreCards{{{0.5f, 1.33f, 2.0f}, {0.8f, 2.0f, 3.0f}, {1.0f, 2.67f, 4.0f}}};
constexpr Factors kJoker{0.5f, 1.5f, 3.0f};

const Factors& ForPurchase(const RisingFactors& table, int purchase) {
  return table[std::clamp(purchase, 1, 3) - 1];
}

// Rounded up to whole tens.
int Price(const Factors& factors, const ItemPrices& level) {
  const float factor = factors[level.levelNumber <= 20 ? 0 : level.levelNumber <= 50 ? 1 : 2];
  return static_cast<int>(std::ceil(factor * static_cast<float>(level.levelCost) * 0.1f)) * 10;
}

}  // namespace

int ItemPrices::Undo(int purchase) const { return Price(ForPurchase(kUndo, purchase), *this); }

int ItemPrices::MoreCards(int purchase) const { return Price(ForPurchase(kMoreCards, purchase), *this); }

int ItemPrices::Joker() const { return Price(kJoker, *this); }

int RaisedStockChance(int percent, bool isFirstPack) {
  const float raised = isFirstPack ? static_cast<float>(percent + 30) : static_cast<float>(percent) * 1.2f;
  return std::min(static_cast<int>(std::nearbyint(raised)), 100);
}
