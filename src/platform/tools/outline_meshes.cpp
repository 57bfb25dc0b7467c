/*
 * Builds flat line meshes along paths, rectangles and the borders of block regions. For blocks,
 * Borders puts them into a grid, labels the connected regions and turns each label's corner points
 * into a path; MakeRound then cuts the corners, CreateLineMesh makes a strip and Append joins the
 * strips into one mesh. This runs twice, for the outer borders and for the enclosed holes.
 * MakeRound relies on a closed path whose last point repeats the first.
 */
#include "platform/diagnostics/debugger.h"
#include "platform/tools/outline_tools.h"

using engine::Mesh;

namespace TNCommon {
namespace {

// The cosine up to which a corner counts as right-angled.
constexpr float kRightAngleTolerance = 0.1f;
// A block at this limit needs 4096 cells on that axis; anything beyond yields an empty mesh before
// a grid is allocated.
constexpr int kLargestBlockCoordinate = 4095;

Vec3 Unit(Vec3 v) { return glm::length(v) > 1e-5f ? glm::normalize(v) : Vec3(0); }

// The left of the way from one point to the next.
Vec3 SideOf(Vec3 from, Vec3 to) { return Unit(glm::cross(to - from, Vec3(0, 0, -1))); }

// Inner puts the full width to the right of the path, which is the inside when the path runs
// clockwise.
float ShareOnRight(LineOffset offset) {
  return offset == LineOffset::Centered ? 0.5f : offset == LineOffset::Inner ? 1 : 0;
}

void Append(Mesh& whole, const Mesh& part) {
  // Indices shift by the vertices already in the whole, so this must come before the new vertices
  // are added.
  for (const int index : part.triangles)
    whole.triangles.push_back(index + static_cast<int>(whole.vertices.size()));
  whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
  whole.uvs.insert(whole.uvs.end(), part.uvs.begin(), part.uvs.end());
}

bool TouchesRim(const ByteGrid& labels, int label) {
  for (int x = 0; x < labels.Width(); ++x) {
    if (labels.At({x, 0}) == label || labels.At({x, labels.Height() - 1}) == label) return true;
  }
  for (int y = 0; y < labels.Height(); ++y) {
    if (labels.At({0, y}) == label || labels.At({labels.Width() - 1, y}) == label) return true;
  }
  return false;
}

// The borders of the blocks' regions, or of the empty regions that the blocks enclose.
std::vector<std::vector<Vec3>> Borders(const std::vector<Point>& blocks, Point size, float blockSize,
                                       bool ofHoles) {
  const ByteGrid grid = OutlineTools::CreateBitMapFromBlocks(blocks, !ofHoles, ofHoles, size.x, size.y);
  ByteGrid labels(size.x, size.y);
  const int largest = OutlineTools::ConnectedComponentLabeling(grid, labels, size.x, size.y, !ofHoles);

  std::vector<std::vector<Vec3>> borders;
  for (int label = 1; label <= largest; ++label) {
    // An empty region that reaches the rim is open to the outside, so it is no hole.
    if (ofHoles && TouchesRim(labels, label)) continue;
    const std::optional<std::vector<Point>> corners = OutlineTools::CreateEdgePointsForLabel(labels, label);
    if (!corners) continue;
    std::vector<Vec3>& border = borders.emplace_back();
    // Half a cell is added to reach the cell's centre: corner (2, 3) with blocks of 10 lands on
    // (25, 35).
    for (const Point corner : *corners) border.emplace_back((Vec2(corner.x, corner.y) + 0.5f) * blockSize, 0);
  }
  return borders;
}

}  // namespace

Mesh OutlineTools::CreateLineMesh(const std::vector<Vec3>& pos, float lineWidth, float uvScale, bool flipY,
                                  bool closed, LineOffset Loffset) {
  const int count = static_cast<int>(pos.size());
  if (!Debugger::Assert(count > 1, fmt::format("TNTool.CreateLineMesh pos lenth fail : {}", count)))
    return {};
  std::vector<float> distances{0};
  for (int k = 1; k < count; ++k) distances.push_back(distances.back() + glm::distance(pos[k - 1], pos[k]));
  const float total = distances.back();
  // Written this way to refuse NaN as well as 0, since total divides below.
  if (!(total > 0)) return {};

  Mesh mesh;
  Vec3 sideBefore = closed ? SideOf(pos[count - 2], pos[count - 1]) : Vec3(0);
  for (int k = 0; k < count; ++k) {
    const bool isLast = k == count - 1;
    const Vec3 side = isLast ? sideBefore : SideOf(pos[k], pos[k + 1]);
    // The exchange yields the previous segment's side and stores this one, so an inner point is
    // widened along the average of its two segments' sides. Opposite sides cancel to zero and
    // pinch the line there.
    const Vec3 across = Unit(std::exchange(sideBefore, side) + side) * lineWidth;
    const Vec3 right = pos[k] - across * ShareOnRight(Loffset);
    // The length is rounded so that, at a scale of 1, the texture repeats a whole number of times:
    // 7.6 becomes 8, and the halfway point gets 4.
    const float u = std::floor(total + 0.5f) * uvScale * distances[k] / total;
    mesh.vertices.insert(mesh.vertices.end(), {right, right + across});
    mesh.uvs.insert(mesh.uvs.end(), {{u, flipY ? 1 : 0}, {u, flipY ? 0 : 1}});
    const int v = 2 * k;
    if (!isLast) mesh.triangles.insert(mesh.triangles.end(), {v, v + 3, v + 2, v, v + 1, v + 3});
  }
  return mesh;
}

std::vector<Vec3> OutlineTools::MakeRound(const std::vector<Vec3>& points, float radius) {
  const size_t count = points.size();
  std::vector<Vec3> rounded;
  for (size_t i = 0; i < count && count > 1; ++i) {
    const Vec3 point = points[i];
    const Vec3 back = Unit(points[i == 0 ? count - 2 : i - 1] - point) * radius;
    const Vec3 ahead = Unit(points[i == count - 1 ? 1 : i + 1] - point) * radius;
    // Both vectors have length radius, so this tests the cosine of the corner; a radius of 0 fails
    // it and keeps the point as it is.
    if (std::abs(glm::dot(back, ahead)) < kRightAngleTolerance * radius * radius) {
      // With radius 10 and arms along x and y, a corner at the origin becomes (10, 0), (3, 3), (0,
      // 10).
      rounded.insert(rounded.end(), {point + back, point + (back + ahead) * 0.3f, point + ahead});
    } else {
      rounded.push_back(point);
    }
  }
  return rounded;
}

Mesh OutlineTools::CreateBoundMeshFromRect(const Rect& rc, float lineWidth, float radius, float uvScale,
                                           LineOffset Loffset) {
  // The frame runs clockwise with y up, so the right of the path is the inside, and it ends on its
  // first point as MakeRound needs.
  const std::vector<Vec3> frame{
      {rc.min, 0}, {rc.min.x, rc.max.y, 0}, {rc.max, 0}, {rc.max.x, rc.min.y, 0}, {rc.min, 0}};
  return CreateLineMesh(MakeRound(frame, radius), lineWidth, uvScale, false, true, Loffset);
}

Mesh OutlineTools::CreateBoundMeshFromBlocks(const std::vector<Point>& blks, float blockSize,
                                             float /*border*/, float round, float lineWidth,
                                             float lineUVScale, LineOffset outsideLineOffset,
                                             LineOffset insideLineOffset) {
  Point size;
  for (const Point block : blks) {
    if (std::max(block.x, block.y) > kLargestBlockCoordinate) return {};
    size = {std::max(size.x, block.x + 1), std::max(size.y, block.y + 1)};
  }
  Mesh mesh;
  for (const bool ofHoles : {false, true}) {
    for (const std::vector<Vec3>& border : Borders(blks, size, blockSize, ofHoles)) {
      Append(mesh, CreateLineMesh(MakeRound(border, round), lineWidth, lineUVScale, ofHoles, true,
                                  ofHoles ? insideLineOffset : outsideLineOffset));
    }
  }
  return mesh;
}

}  // namespace TNCommon
