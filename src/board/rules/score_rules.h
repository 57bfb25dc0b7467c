#pragma once

#include <array>

// The scores that earn one, two and three stars.
using StarScores = std::array<int, 3>;

constexpr int CardPoints(bool hasAbility) { return hasAbility ? 20 : 10; }

// For the stock card of that index that is left at a clear.
constexpr int LeftoverPoints(int index) { return 20 * index + 20; }

// What a good player is expected to make of the stock: a third of it left over.
constexpr int StockPoints(int stockCount) {
  const int kept = stockCount / 3;
  return 20 * kept * (kept + 1) / 2;
}

constexpr StarScores StarScoresFor(int overallScore) {
  const auto share = [&](float part) { return static_cast<int>(static_cast<float>(overallScore) * part); };
  return {share(0.2f), share(0.41f), share(0.71f)};
}

constexpr int StarsFor(int score, const StarScores& thresholds) {
  for (int stars = 3; stars > 0; --stars) {
    if (score >= thresholds[stars - 1]) return stars;
  }
  return 0;
}
