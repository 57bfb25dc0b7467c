#include "ui/sprites/sprite_geom_gen.h"

namespace {

constexpr float kMostTiles = 16384;
// Rounding must not add a sliver of a tile.
constexpr float kTileTolerance = 1e-4f;

// The regions as column and row, in the order in which they are written.
constexpr std::array<std::pair<int, int>, 9> kRegions{
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}, {1, 2}, {0, 1}, {2, 1}, {1, 1}}};

// In world units.
struct Layout {
  Vec2 low, high, size, tiles;
};

Vec2 WholeTiles(Vec2 tiles) { return glm::max(glm::ceil(tiles - kTileTolerance), Vec2(0)); }

std::optional<Layout> LayOut(const SpriteDefinition& sprite, const Slicing& slicing) {
  Layout layout{slicing.borderBottomLeft * sprite.untrimmedSize,
                slicing.borderTopRight * sprite.untrimmedSize, slicing.dimensions * sprite.texelSize,
                Vec2(1)};
  const Vec2 borders = layout.low + layout.high;
  const Vec2 middle = sprite.untrimmedSize - borders;
  if (!(middle.x > 0 && middle.y > 0 && sprite.drawnSize.x > 0 && sprite.drawnSize.y > 0))
    return std::nullopt;
  if (!slicing.isTiled) return layout;

  layout.tiles = (layout.size - borders) / middle;
  const Vec2 grid = WholeTiles(layout.tiles) + 2.0f;
  if (std::isnan(layout.tiles.x + layout.tiles.y) || grid.x * grid.y > kMostTiles) return std::nullopt;
  if (slicing.isFit) {
    layout.tiles = WholeTiles(layout.tiles);
    layout.size = borders + layout.tiles * (sprite.drawnSize - borders);
  }
  return layout;
}

Vec2 UvAt(const Rect& uv, Vec2 share, bool isTurned) {
  return uv.min + uv.Size() * (isTurned ? Vec2(share.y, share.x) : share);
}

}  // namespace

Vec2 PivotOf(SpriteAnchor anchor) {
  const std::div_t place = std::div(static_cast<int>(anchor), 3);
  return Vec2(place.rem, place.quot) / 2.0f;
}

SpriteGeomGen::Counts SpriteGeomGen::GetTileSlicedSpriteGeomDesc(const SpriteDefinition& sprite,
                                                                 const Slicing& slicing) {
  const std::optional<Layout> layout = LayOut(sprite, slicing);
  if (!layout) return {};
  const Vec2 inner = WholeTiles(layout->tiles);
  const auto quads =
      static_cast<int>((inner.x + 2) * (inner.y + 2) - (slicing.hasCenter ? 0 : inner.x * inner.y));
  return {4 * quads, 6 * quads};
}

void SpriteGeomGen::SetTileSlicedSpriteIndices(std::span<int> indices, int firstVertex,
                                               const SpriteDefinition& sprite) {
  for (size_t i = 0; i < indices.size(); ++i) {
    indices[i] = firstVertex + 4 * static_cast<int>(i / 6) + sprite.indices[i % 6];
  }
}

Rect SpriteGeomGen::SetTileSlicedSpriteGeom(std::vector<Vec3>& positions, std::vector<Vec2>& uvs,
                                            const SpriteDefinition& sprite, const Slicing& slicing,
                                            Vec2 scale, Vec2 pivot) {
  const std::optional<Layout> layout = LayOut(sprite, slicing);
  if (!layout) return {};
  const auto& [low, high, size, tiles] = *layout;
  const Vec2 origin = -pivot * size;
  const std::array<Vec2, 4> cuts{origin, origin + low, origin + size - high, origin + size};
  const std::array<Vec2, 4> shares{Vec2(0), low / sprite.drawnSize, 1.0f - high / sprite.drawnSize, Vec2(1)};
  const auto uvAt = [&](int x, int y) {
    return UvAt(sprite.uv, {shares[x].x, shares[y].y}, sprite.isTurned);
  };

  for (const auto& [x, y] : kRegions) {
    if (x == 1 && y == 1 && !slicing.hasCenter) continue;
    FillTileSlicedSpriteRect(positions, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                             {x == 1 ? tiles.x : 1, y == 1 ? tiles.y : 1}, scale, uvs,
                             {uvAt(x, y), uvAt(x + 1, y + 1)}, sprite.isTurned);
  }
  return Rect::Around((origin + size / 2.0f) * scale, glm::abs(size * scale));
}

int SpriteGeomGen::FillTileSlicedSpriteRect(std::vector<Vec3>& positions, const Rect& area, Vec2 tiles,
                                            Vec2 scale, std::vector<Vec2>& uvs, const Rect& uv,
                                            bool isTurned) {
  const Vec2 whole = WholeTiles(tiles);
  const bool isSound = whole.x * whole.y <= kMostTiles && whole.x > 0;
  for (int row = 0; isSound && row < static_cast<int>(whole.y); ++row) {
    for (int column = 0; column < static_cast<int>(whole.x); ++column) {
      const Vec2 tile(column, row);
      for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 share = glm::min((tile + corner) / tiles, Vec2(1));
        positions.emplace_back((area.min + area.Size() * share) * scale, 0);
      }
      DrawTileSlicedSpriteUv(uvs, uv, glm::min(tiles - tile, Vec2(1)), isTurned);
    }
  }
  return static_cast<int>(positions.size());
}

void SpriteGeomGen::DrawTileSlicedSpriteUv(std::vector<Vec2>& uvs, const Rect& uv, Vec2 fraction,
                                           bool isTurned) {
  for (const Vec2 share : {Vec2(0), Vec2(fraction.x, 0), Vec2(0, fraction.y), fraction}) {
    uvs.push_back(UvAt(uv, share, isTurned));
  }
}
