#pragma once

// The measures, in world units, that levels are laid out by. The editor draws this grid, and
// tools/level_generator reads its numbers from this file.
namespace Data::Grid {

inline constexpr float kCardWidth = 2.78f;
inline constexpr float kCardHeight = 4.0f;

// A card covers 2 x 2 tiles, which leaves a small gap between neighbours.
inline constexpr int kTilesPerCard = 2;
inline constexpr float kTileWidth = 1.5f;
inline constexpr float kTileHeight = 2.1f;

// The centre of the tile (0, 0). Columns run to the right and rows upwards.
inline constexpr float kOriginX = -16.7f;
inline constexpr float kOriginY = -5.0f;

// A stored card's z is its layer times this.
inline constexpr float kLayerDepth = -0.1f;

}  // namespace Data::Grid
