#pragma once

#include <set>

#include "engine/prelude.h"
#include "engine/render/mesh.h"
#include "platform/tools/byte_grid.h"

namespace TNCommon {

// Where a band lies: astride its line, on its right, or on its left. The left of a clockwise frame is
// outside.
enum class LineOffset { Centered, Inner, Outer };

// The geometry half of TNTool: bands that outline lines, rectangles and sets of blocks. Input that has no
// shape gives an empty result.
class OutlineTools {
 public:
  // A closed line repeats its first point at the end. The texture runs along it a whole number of times.
  static engine::Mesh CreateLineMesh(const std::vector<Vec3>& pos, float lineWidth, float uvScale, bool flipY,
                                     bool closed, LineOffset Loffset);
  // Cuts the right-angled corners of a closed line.
  static std::vector<Vec3> MakeRound(const std::vector<Vec3>& points, float radius);
  static engine::Mesh CreateBoundMeshFromRect(const Rect& rc, float lineWidth, float radius, float uvScale,
                                              LineOffset Loffset);
  // The outer borders of the blocks, then their holes. `border` has no effect.
  static engine::Mesh CreateBoundMeshFromBlocks(const std::vector<Point>& blks, float blockSize, float border,
                                                float round, float lineWidth, float lineUVScale,
                                                LineOffset outsideLineOffset, LineOffset insideLineOffset);

  static ByteGrid CreateBitMapFromBlocks(const std::vector<Point>& blks, uint8_t posVal, uint8_t negVal,
                                         int xmax, int ymax);
  // Gives each connected region of `data` one label and returns the largest; labels may have gaps. A grid
  // whose labels do not fit a byte gets none.
  static int ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax,
                                        bool use8Way);
  // The labels of the neighbours that a scan from the upper left has passed, with and without the diagonals.
  static std::set<uint8_t> Get5Neighbors(const ByteGrid& grid, Point cur);
  static std::set<uint8_t> Get3Neighbors(const ByteGrid& grid, Point cur);
  static uint8_t Grid(const ByteGrid& grid, Point p) { return grid.At(p); }
  static uint8_t Grid(const ByteGrid& grid, int x, int y) { return grid.At({x, y}); }
  // Which of four cells equal v: 1 for (x, y), then 2, 4 and 8 counter-clockwise.
  static int MarchingSquareVal(const ByteGrid& data, int x, int y, int v);
  // Row by row from the bottom; (-1, -1) for none.
  static Point FindFirstOccurance(const ByteGrid& grid, int val);
  // The closed border of a region; the point (x, y) is the upper right corner of that cell.
  static std::optional<std::vector<Point>> CreateEdgePointsForLabel(const ByteGrid& labels, int labelIndex);
  static void Print(const ByteGrid& board);
};

}  // namespace TNCommon
