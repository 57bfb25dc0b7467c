#pragma once

#include <cstdlib>

#include "core/data/format/bottom_cards.h"

// How far the special cards reach over the grid, in which a card covers 2 x 2 cells. Layers do not count.

inline bool IsInInkReach(Data::Cell curtain, Data::Cell card) {
  return std::abs(card.x - curtain.x) <= 2 && std::abs(card.y - curtain.y) <= 2;
}

// Half under one of the other's corners.
inline bool IsAtCorner(Data::Cell a, Data::Cell b) {
  return std::abs(a.x - b.x) == 1 && std::abs(a.y - b.y) == 1;
}

// Edge to edge, in the same row or column.
inline bool IsBeside(Data::Cell a, Data::Cell b) {
  const int columns = std::abs(a.x - b.x), rows = std::abs(a.y - b.y);
  return (columns == 2 && rows == 0) || (columns == 0 && rows == 2);
}
