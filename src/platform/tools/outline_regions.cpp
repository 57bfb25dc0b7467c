/*
 * Numbers the connected regions of a byte grid and walks the border of one of them.
 * ConnectedComponentLabeling scans twice: the first pass hands out provisional labels and records
 * in Equivalences which of them met, the second replaces them by the smallest label of their
 * region. CreateEdgePointsForLabel takes such a label grid, finds the region's lowest row and the
 * leftmost cell in it, and steps from corner to corner: MarchingSquareVal reads the four cells
 * around a corner and NextStep turns them into a direction. The y axis points up.
 */
#include <span>

#include "platform/tools/outline_tools.h"

namespace TNCommon {
namespace {

constexpr int kLargestLabel = 255;

// The neighbours that the scan has passed: the two straight ones first.
constexpr std::array<Point, 4> kPassed{{{-1, 0}, {0, 1}, {-1, 1}, {1, 1}}};

std::set<uint8_t> LabelsAround(const ByteGrid& grid, Point cell, size_t neighbourCount) {
  std::set<uint8_t> labels;
  for (const Point step : std::span(kPassed).first(neighbourCount)) {
    labels.insert(grid.At({cell.x + step.x, cell.y + step.y}));
  }
  // 0 stands for no label, so an empty set tells the labeling that the cell starts a new one.
  labels.erase(0);
  return labels;
}

// Labels that turned out to mean one region, each region known by its smallest.
class Equivalences {
 public:
  // The list begins with an entry for 0, so the first label is 1. A new label points to itself,
  // which marks it as the smallest of its region.
  int NewLabel() { return smaller.emplace_back(static_cast<int>(smaller.size())); }

  int Smallest(int label) const {
    while (smaller[label] != label) label = smaller[label];
    return label;
  }

  // Links the two smallest labels, not a and b themselves, so earlier unions hold: if 3 already
  // points to 1, Unite(2, 3) points 2 to 1. Links lead to lower labels, which is why the walk in
  // Smallest ends.
  void Unite(int a, int b) {
    // The braces make minmax return values. With two plain arguments it would return references to
    // temporaries that are gone by the next line.
    const auto [low, high] = std::minmax({Smallest(a), Smallest(b)});
    smaller[high] = low;
  }

 private:
  std::vector<int> smaller{0};
};

// The way on along a border. Two cells that touch at a corner only count as joined.
Point NextStep(int code, Point stepBefore) {
  // The step keeps the region on its left, so an outer border runs counter-clockwise. In codes 5
  // and 10 two cells touch at a corner and the step before decides: going up into a 5, the border
  // turns right, from the lower left cell to the upper right one.
  constexpr Point kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};
  switch (code) {
    case 1:
    case 3:
    case 7:
      return kLeft;
    case 2:
    case 6:
    case 14:
      return kDown;
    case 4:
    case 12:
    case 13:
      return kRight;
    case 5:
      return stepBefore == kUp ? kRight : kLeft;
    case 10:
      return stepBefore == kLeft ? kUp : kDown;
    default:
      return kUp;
  }
}

}  // namespace

ByteGrid OutlineTools::CreateBitMapFromBlocks(const std::vector<Point>& blks, uint8_t posVal, uint8_t negVal,
                                              int xmax, int ymax) {
  ByteGrid grid(xmax, ymax, negVal);
  for (const Point block : blks) grid.Set(block, posVal);
  return grid;
}

std::set<uint8_t> OutlineTools::Get5Neighbors(const ByteGrid& grid, Point cur) {
  return LabelsAround(grid, cur, 4);
}
std::set<uint8_t> OutlineTools::Get3Neighbors(const ByteGrid& grid, Point cur) {
  return LabelsAround(grid, cur, 2);
}

// `labels` must come in filled with 0: where `data` is 0 the first pass writes nothing, yet the
// second looks the cell's label up.
int OutlineTools::ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax,
                                             bool use8Way) {
  Equivalences equivalences;
  for (int y = ymax - 1; y >= 0; --y) {
    for (int x = 0; x < xmax; ++x) {
      if (data.At({x, y}) == 0) continue;
      const std::set<uint8_t> around =
          use8Way ? Get5Neighbors(labels, {x, y}) : Get3Neighbors(labels, {x, y});
      const int label = around.empty() ? equivalences.NewLabel() : *around.begin();
      // The limit applies to provisional labels, so a grid with fewer regions can reach it too.
      // The label stays an int up to here, so that 256 is noticed before it is cut to a byte.
      if (label > kLargestLabel) {
        labels = ByteGrid(labels.Width(), labels.Height());
        return 0;
      }
      // In a U shape the arms start as 1 and 2. Where they meet, the cell takes 1 and 2 is linked
      // to 1, so the second pass turns the whole shape into 1.
      for (const int other : around) equivalences.Unite(label, other);
      labels.Set({x, y}, static_cast<uint8_t>(label));
    }
  }

  int largest = 0;
  for (int y = 0; y < ymax; ++y) {
    for (int x = 0; x < xmax; ++x) {
      const int label = equivalences.Smallest(labels.At({x, y}));
      labels.Set({x, y}, static_cast<uint8_t>(label));
      largest = std::max(largest, label);
    }
  }
  return largest;
}

int OutlineTools::MarchingSquareVal(const ByteGrid& data, int x, int y, int v) {
  const auto bit = [&](int dx, int dy, int worth) { return Grid(data, x + dx, y + dy) == v ? worth : 0; };
  return bit(0, 0, 1) + bit(1, 0, 2) + bit(1, 1, 4) + bit(0, 1, 8);
}

Point OutlineTools::FindFirstOccurance(const ByteGrid& grid, int val) {
  for (int y = 0; y < grid.Height(); ++y) {
    for (int x = 0; x < grid.Width(); ++x) {
      if (grid.At({x, y}) == val) return {x, y};
    }
  }
  return {-1, -1};
}

std::optional<std::vector<Point>> OutlineTools::CreateEdgePointsForLabel(const ByteGrid& labels,
                                                                         int labelIndex) {
  const Point start = FindFirstOccurance(labels, labelIndex);
  if (start.x < 0) return std::nullopt;

  // A point names the upper right corner of its cell, so one less in x and y is the start cell's
  // lower left corner. A lone cell (2, 3) gives (1, 2), (2, 2), (2, 3), (1, 3), (1, 2).
  std::vector<Point> border{start - Point(1, 1)};
  // No border passes a corner more than twice.
  const size_t longest =
      2 * static_cast<size_t>(labels.Width() + 1) * static_cast<size_t>(labels.Height() + 1);
  for (Point step; border.size() <= longest;) {
    const Point p = border.back();
    const int code = MarchingSquareVal(labels, p.x, p.y, labelIndex);
    // With none or all four of the cells in the region, no border runs through this corner and
    // NextStep has no direction to give.
    if (code == 0 || code == 15) {
      border.size() == 1
          ? Log::Error("CreateBoundMeshFromBlocks initialVal({}) is out of range {}", code, ToText(p))
          : Log::Error("CreateBoundMeshFromBlocks MarchingSquareVal for {} is {}", ToText(p), code);
      break;
    }
    step = NextStep(code, step);
    border.emplace_back(p.x + step.x, p.y + step.y);
    if (border.back() == border.front()) return border;
  }
  return std::nullopt;
}

void OutlineTools::Print(const ByteGrid& board) {
  std::string picture;
  for (int y = board.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < board.Width(); ++x) picture += std::to_string(board.At({x, y}));
    picture += '\n';
  }
  Log::Info("{}", picture);
}

}  // namespace TNCommon
