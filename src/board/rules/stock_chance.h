#pragma once

#include <algorithm>
#include <optional>

// The stock chance is the percent chance that a drawn card fits a card of the board. These rules lean it
// towards a player who struggles or comes back, and away from one who keeps winning. Each gives the new
// percent, or nothing where it does not apply.
namespace stock_chance {

// So many levels lost or won in a row are a streak.
inline constexpr int kStreak = 3;

constexpr std::optional<int> AfterAbsence(int base, int daysAway) {
  if (base > 40 || daysAway < 7) return std::nullopt;
  return base + 30;
}

constexpr std::optional<int> AfterLosses(int base, int losses) {
  if (losses < kStreak) return std::nullopt;
  return base + 10 * losses - 10;
}

constexpr std::optional<int> AfterWins(int base, int wins) {
  if (wins < kStreak) return std::nullopt;
  return base / (wins - 1);
}

// For the first week of playing every day.
constexpr std::optional<int> OnDailyStreak(int base, int daysSinceStart) {
  if (daysSinceStart > 6) return std::nullopt;
  return base + std::min(5 * daysSinceStart + 15, 40);
}

// On a losing streak, the last cards of the stock fit more and more surely.
constexpr std::optional<int> ForLastCards(int percent, int losses, int cardsLeft) {
  if (losses < kStreak) return std::nullopt;
  return std::max(percent, 110 - 10 * cardsLeft);
}

// The chance of a joker in the deal. Losses raise it once the player has been taught the joker.
constexpr int JokerPercent(int levelPercent, int packIndex, int levelIndex, int losses) {
  const bool knowsJokers = packIndex > 1 || (packIndex == 1 && levelIndex >= 5);
  return knowsJokers && losses >= 1 ? levelPercent + 10 * losses + 10 : levelPercent;
}

}  // namespace stock_chance
