#pragma once

#include "board/cards/card.h"

// One card of a made-up level. It covers 2 x 2 cells and lies on whatever it overlaps on a lower layer.
struct Spot {
  int x = 0;
  int y = 0;
  int layer = 1;
  // 0 is left to the deal.
  int rank = 0;
  int ability = Card::BASE;
  // Between the changes of a rainbow or a bubble, or the layers of moss.
  int turns = 0;
  int chancePercent = 0;
};

// A level without luck: no chance rule ever applies and the stock holds no joker. It costs 1000 coins, has
// five cards in the stock and stands at a place in the campaign that has the joker button and no lesson.
Data::Level LevelOf(const std::vector<Spot>& spots);

// Each card lies on the next.
Data::Level Tower(const std::vector<int>& ranks);

// All uncovered, side by side.
Data::Level Row(const std::vector<int>& ranks);
