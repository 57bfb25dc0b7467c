#pragma once

#include <array>
#include <cmath>

// The coins that the board pays, as shares of what the level cost.

inline int ShareRoundedUp(int levelCost, float share) {
  return static_cast<int>(std::ceil(static_cast<float>(levelCost) * share));
}

// For the combo-th take in a row.
inline int ComboCoins(int levelCost, int combo) { return ShareRoundedUp(levelCost, 0.001f) + combo - 1; }

// The first, the second and every later bonus of an attempt.
inline constexpr std::array<float, 3> kBonusShares = {0.1f, 0.12f, 0.3f};

constexpr int BonusCoins(int levelCost, int step) {
  return static_cast<int>(kBonusShares.at(step) * static_cast<float>(levelCost));
}

// For the nth stock card that is left at a clear, counted from 1.
inline int LeftoverCoins(int levelCost, int nth) { return nth * ShareRoundedUp(levelCost, 0.01f); }
