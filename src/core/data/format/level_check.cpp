/*
 * Examines one level and collects a line for each reason against it, without throwing. FindDamage
 * covers what laying out needs, the single cards and how they lie on each other; FindProblems
 * starts from that list and adds the stock, the scores, the turns and the link counts. All checks
 * append to the same Problems list, so the damage comes first in it.
 */
#include "core/data/format/level_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/data/format/bottom_cards.h"
#include "core/data/format/card_kinds.h"
#include "core/data/format/level_grid.h"
#include "core/data/format/matrix_extensions.h"

namespace Data {
namespace {

using Problems = std::vector<std::string>;

constexpr int kSmallestStock = 2;  // The open card and one to draw.
constexpr int kHighestRank = 13;
constexpr int kMostMossLayers = 3;  // What a card can show.

std::string Name(Cell cell) { return "card " + FormatBottomCards({cell}); }

bool StarScoresAreSound(const Level& level) {
  // All zeros pass as a level without star scores. Otherwise the three must rise strictly from
  // above 0, so 0, 100, 200 fails.
  if (level.star1Score == 0 && level.star2Score == 0 && level.star3Score == 0) return true;
  return 0 < level.star1Score && level.star1Score < level.star2Score && level.star2Score < level.star3Score;
}

void CheckHeader(const Level& level, Problems& problems) {
  if (level.cards.empty()) problems.push_back("the board has no cards");
  if (level.carddeckcount < kSmallestStock) {
    problems.push_back(fmt::format("the stock of {} is below {}", level.carddeckcount, kSmallestStock));
  }
  if (level.carddeckcount > kLargestStock) {
    problems.push_back(fmt::format("the stock of {} is above {}", level.carddeckcount, kLargestStock));
  }
  if (!StarScoresAreSound(level)) problems.push_back("the star scores neither ascend nor are all 0");
}

// The anchor counts tiles while the size counts cards, and a card needs its own two tiles inside.
// For a size of 5 the highest anchor is (5 - 1) * 2 = 8; for a size of 0 the limit is -2 and
// nothing fits. The 1LL makes the sum 64-bit, so an extreme size read from a file cannot overflow.
bool FitsGrid(int anchor, int sizeInCards) {
  return anchor >= 0 && anchor <= (sizeInCards - 1LL) * Grid::kTilesPerCard;
}

void CheckCard(const CardData& card, const Level& level, Problems& problems) {
  const auto require = [&](bool holds, const char* otherwise) {
    if (!holds) problems.push_back(fmt::format("{} {}", Name(CellOf(card)), otherwise));
  };
  // Entries are separated by slashes, so two slashes mean three entries. The parsed list must have
  // the same length below; an empty text stands for no entries, not for one.
  const auto entries = card.bottomCards.empty() ? 0 : std::ranges::count(card.bottomCards, '/') + 1;
  require(FitsGrid(card.x, level.width) && FitsGrid(card.y, level.height) && card.z >= 1,
          "lies outside the grid");
  require(card.cardNumber >= 0 && card.cardNumber <= kHighestRank, "has an unknown rank");
  require(IsStoredKind(card.cardAbility), "has an unknown ability");
  require(MatrixExtensions::GetMatrix(card.matrix4x4).has_value(), "has a matrix without 16 numbers");
  require(std::ssize(ParseBottomCards(card.bottomCards)) == entries, "has an unreadable bottom card");
}

void CheckTurns(const CardData& card, Problems& problems) {
  // A kind that FindKind does not know counts as having no turns, so a moveTurn is not judged for
  // it.
  const CardKind* kind = FindKind(card.cardAbility);
  const Turns turns = kind ? kind->turns : Turns::NONE;
  if (turns != Turns::NONE && card.moveTurn < 1) {
    problems.push_back(Name(CellOf(card)) + " has a moveTurn below 1");
  }
  // Together with the test above, a card with layers must have a moveTurn from 1 to 3.
  if (turns == Turns::LAYERS && card.moveTurn > kMostMossLayers) {
    problems.push_back(Name(CellOf(card)) + " has too many layers of moss");
  }
}

// Compares totals only: two of each kind pass wherever they lie, and so does a level with neither.
void CheckLinkPairs(const Level& level, Problems& problems) {
  const auto first = std::ranges::count(level.cards, CardKind::LINK1, &CardData::cardAbility);
  const auto second = std::ranges::count(level.cards, CardKind::LINK2, &CardData::cardAbility);
  if (first != second) problems.push_back(fmt::format("{} LINK1 cards but {} LINK2 cards", first, second));
}

using Stacking = std::map<Cell, std::vector<Cell>>;

// Clears the board from the top down; only a cycle can leave cards behind.
bool HasCycle(Stacking cards) {
  // Each round gathers the cells that lie beneath a remaining card and erases the cards that are
  // not among them. With A on B on C, the rounds take A, then B, then C. With A on B and B on A,
  // both are covered, nothing is erased, and that is the cycle; a card that lists itself ends the
  // same way. Every round erases a card or returns, so the loop ends. The map is a copy because it
  // is used up.
  while (!cards.empty()) {
    std::set<Cell> covered;
    for (const auto& [cell, bottoms] : cards) covered.insert(bottoms.begin(), bottoms.end());
    if (std::erase_if(cards, [&](const auto& card) { return !covered.contains(card.first); }) == 0)
      return true;
  }
  return false;
}

void CheckStacking(const Level& level, Problems& problems) {
  Stacking cards;
  for (const CardData& card : level.cards) {
    // emplace keeps the first card of a cell, so the bottom cards of a second one there take no
    // part in the checks below.
    const bool isNew = cards.emplace(CellOf(card), ParseBottomCards(card.bottomCards)).second;
    if (!isNew) problems.push_back(Name(CellOf(card)) + " shares its cell with another");
  }
  // This waits until the map holds every card, because a card may name a bottom card that comes
  // later in the level.
  for (const auto& [cell, bottoms] : cards) {
    for (const Cell bottom : bottoms) {
      if (!cards.contains(bottom)) problems.push_back(Name(cell) + " lies on the unknown " + Name(bottom));
    }
  }
  if (HasCycle(cards)) problems.push_back("the bottom cards form a cycle");
}

}  // namespace

std::vector<std::string> FindDamage(const Level& level) {
  Problems problems;
  for (const CardData& card : level.cards) CheckCard(card, level, problems);
  CheckStacking(level, problems);
  return problems;
}

std::vector<std::string> FindProblems(const Level& level) {
  Problems problems = FindDamage(level);
  CheckHeader(level, problems);
  for (const CardData& card : level.cards) CheckTurns(card, problems);
  CheckLinkPairs(level, problems);
  return problems;
}

}  // namespace Data
