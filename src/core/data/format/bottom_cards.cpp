/*
 * Turns the text that lists cells into Cell values and back, splitting first at '/' and then at
 * ','.
 */
#include "core/data/format/bottom_cards.h"

#include <fmt/core.h>

#include "core/data/format/number_text.h"

namespace Data {
namespace {

// Keeps empty pieces: n separators give n + 1 pieces, and an empty text gives one. The pieces are
// views into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

// Needs exactly three numbers, so "1,2" and "1,2,3,4" give nothing, while "2.7,0,1" gives 2, 0, 1.
std::optional<Cell> ParseCell(std::string_view text) {
  constexpr float kLargest = 1e9f;  // Still fits an int.
  std::vector<int> numbers;
  for (const std::string_view piece : Split(text, ',')) {
    const auto number = ParseNumber(piece);
    if (!number || std::abs(*number) > kLargest) return std::nullopt;
    numbers.push_back(static_cast<int>(*number));
  }
  if (numbers.size() != 3) return std::nullopt;
  return Cell{numbers[0], numbers[1], numbers[2]};
}

}  // namespace

std::vector<Cell> ParseBottomCards(std::string_view text) {
  std::vector<Cell> cells;
  for (const std::string_view entry : Split(text, '/')) {
    if (const auto cell = ParseCell(entry)) cells.push_back(*cell);
  }
  return cells;
}

std::string FormatBottomCards(const std::vector<Cell>& cells) {
  std::string text;
  // No entry is empty, so an empty `text` marks the first, which takes no slash.
  for (const Cell& cell : cells)
    text += fmt::format("{}{},{},{}", text.empty() ? "" : "/", cell.x, cell.y, cell.z);
  return text;
}

}  // namespace Data
