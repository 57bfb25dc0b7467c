/*
 * Turns short lists of Spots into levels in the game's own data format. LevelOf writes one record
 * per card, with its position as a matrix text and the list of cards it lies on, which it works
 * out from the overlaps. Tower and Row only lay out the Spots.
 */
#include "support/level_fixtures.h"

#include "core/data/format/level_grid.h"
#include "core/data/format/matrix_extensions.h"

namespace {

// With cards two cells wide, those at x 3 and 4 overlap, while those at 3 and 5 merely touch. The
// layer has to be strictly higher, so a card never lies on itself, but it need not be the next
// one.
bool LiesOn(const Spot& top, const Spot& bottom) {
  return top.layer > bottom.layer && std::abs(top.x - bottom.x) < Data::Grid::kTilesPerCard &&
         std::abs(top.y - bottom.y) < Data::Grid::kTilesPerCard;
}

Data::CardData RecordOf(const Spot& spot, const std::vector<Spot>& all) {
  using namespace Data::Grid;
  std::vector<Data::Cell> below;
  for (const Spot& other : all) {
    if (LiesOn(spot, other)) below.push_back({other.x, other.y, other.layer});
  }
  const Vec3 position(kOriginX + kTileWidth * (spot.x + 0.5f), kOriginY + kTileHeight * (spot.y + 0.5f),
                      kLayerDepth * spot.layer);
  return {.x = spot.x,
          .y = spot.y,
          .z = spot.layer,
          .cardNumber = spot.rank,
          .cardAbility = spot.ability,
          .moveTurn = spot.turns,
          .randomChancePercent = spot.chancePercent,
          .matrix4x4 = MatrixExtensions::ToText(engine::Compose(position, engine::kNoRotation, Vec3(1))),
          .bottomCards = Data::FormatBottomCards(below)};
}

}  // namespace

Data::Level LevelOf(const std::vector<Spot>& spots) {
  Data::Level level{.packIndex = 3, .levelIndex = 1, .levelCost = 1000, .carddeckcount = 6};
  for (const Spot& spot : spots) level.cards.push_back(RecordOf(spot, spots));
  return level;
}

Data::Level Tower(const std::vector<int>& ranks) {
  std::vector<Spot> spots;
  const int count = static_cast<int>(ranks.size());
  spots.reserve(ranks.size());
  // Ranks {5, 6, 7} stand at x 10, 11 and 12 on layers 3, 2 and 1. Neighbours overlap by one
  // column, so the first rank is on top and the only one uncovered.
  for (int i = 0; i < count; ++i) spots.push_back({11 - count / 2 + i, 2, count - i, ranks[i]});
  return LevelOf(spots);
}

Data::Level Row(const std::vector<int>& ranks) {
  std::vector<Spot> spots;
  const int count = static_cast<int>(ranks.size());
  spots.reserve(ranks.size());
  // Steps of two cells, the width of a card, keep neighbours from overlapping: three ranks stand
  // at x 9, 11 and 13.
  for (int i = 0; i < count; ++i) spots.push_back({12 - count + 2 * i, 2, 1, ranks[i]});
  return LevelOf(spots);
}
