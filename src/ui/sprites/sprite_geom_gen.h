#pragma once

#include <span>

#include "engine/prelude.h"

// Which point of a sprite lies on its object's origin.
// clang-format off
enum class SpriteAnchor {
  LowerLeft, LowerCenter, LowerRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  UpperLeft, UpperCenter, UpperRight,
};
// clang-format on

// As a share of the sprite, from its lower left corner.
Vec2 PivotOf(SpriteAnchor anchor);

// A picture as the geometry needs it. Sizes are world units.
struct SpriteDefinition {
  Vec2 texelSize{1};
  Vec2 untrimmedSize{0};
  Vec2 drawnSize{0};
  Rect uv{{0, 0}, {1, 1}};
  // Of a quad whose corners are lower left, lower right, upper left, upper right.
  std::array<int, 6> indices{0, 3, 1, 2, 3, 0};
  // Stored turned by a quarter, so that u and v exchange roles.
  bool isTurned = false;
};

// How a sprite is cut into nine and how large it is drawn.
struct Slicing {
  // In pixels of the picture.
  Vec2 dimensions{0};
  // As shares of the picture.
  Vec2 borderBottomLeft{0}, borderTopRight{0};
  // Whether edges and centre repeat the picture's middle, rather than stretch it.
  bool isTiled = true;
  // Grows to a whole number of tiles.
  bool isFit = false;
  bool hasCenter = true;
};

// The geometry of sliced sprites, one quad for each tile. A picture without a middle, or a size that would
// take an absurd number of tiles, has none.
class SpriteGeomGen {
 public:
  struct Counts {
    int vertices = 0;
    int indices = 0;
  };

  static Counts GetTileSlicedSpriteGeomDesc(const SpriteDefinition& sprite, const Slicing& slicing);
  // Fills all of `indices`.
  static void SetTileSlicedSpriteIndices(std::span<int> indices, int firstVertex,
                                         const SpriteDefinition& sprite);
  // Appends the corners, the edges and the centre; returns the bounds.
  static Rect SetTileSlicedSpriteGeom(std::vector<Vec3>& positions, std::vector<Vec2>& uvs,
                                      const SpriteDefinition& sprite, const Slicing& slicing, Vec2 scale,
                                      Vec2 pivot);
  // Appends the tiles of one region row by row, the last of each axis cut short; returns the next vertex.
  static int FillTileSlicedSpriteRect(std::vector<Vec3>& positions, const Rect& area, Vec2 tiles, Vec2 scale,
                                      std::vector<Vec2>& uvs, const Rect& uv, bool isTurned);
  static void DrawTileSlicedSpriteUv(std::vector<Vec2>& uvs, const Rect& uv, Vec2 fraction, bool isTurned);
};
