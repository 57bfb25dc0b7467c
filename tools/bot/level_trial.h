#pragma once

#include "support/level_game.h"

namespace bot {

// How one attempt ended.
struct Outcome {
  bool isClear = false;
  int stars = 0;
  int score = 0;
  // In the stock, at a clear.
  int cardsLeft = 0;
};

// Measures levels by themselves: every attempt is free, and no streak, absence or day changes the stock's
// chance.
class LevelTrial : public Tracked {
 public:
  // The game seeds a deal from the clock, in a way that gives each level this many different ones.
  static constexpr int kDeals = 4096;

  explicit LevelTrial(double frameSeconds);

  // The level takes its place in the campaign, so it may be a changed copy of an entry.
  Outcome Play(const Data::Level& level, int deal);

 private:
  LevelGame game;
  DateTime morning, dealTime;
};

}  // namespace bot
