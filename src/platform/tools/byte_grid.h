#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/util/point.h"

namespace TNCommon {

// A grid of bytes whose y runs up. Outside it, every cell reads as 0 and none can be written.
class ByteGrid {
 public:
  ByteGrid(int width, int height, uint8_t fill = 0)
      : width(std::max(width, 0)),
        height(std::max(height, 0)),
        cells(static_cast<size_t>(this->width) * static_cast<size_t>(this->height), fill) {}

  int Width() const { return width; }
  int Height() const { return height; }
  uint8_t At(Point p) const { return Holds(p) ? cells[p.y * width + p.x] : 0; }
  void Set(Point p, uint8_t value) {
    if (Holds(p)) cells[p.y * width + p.x] = value;
  }

 private:
  bool Holds(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }

  int width, height;
  std::vector<uint8_t> cells;
};

}  // namespace TNCommon
