#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/records.h"

namespace Data {

// Where a card is anchored in a level's grid: column, row and layer. No two cards of a level share a cell.
struct Cell {
  int x = 0;
  int y = 0;
  int z = 0;

  auto operator<=>(const Cell&) const = default;
};

inline Cell CellOf(const CardData& card) { return {card.x, card.y, card.z}; }

// The cells of a text such as "2,0,1/4,0,1", decimals truncated. An entry that is not three numbers is
// skipped.
std::vector<Cell> ParseBottomCards(std::string_view text);
std::string FormatBottomCards(const std::vector<Cell>& cells);

}  // namespace Data
