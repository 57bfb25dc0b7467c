#pragma once

#include <vector>

namespace atlas {

// Doubled, this is the largest texture that every graphics driver takes.
constexpr int kMaxPageSide = 2048;

struct Box {
  int id = 0;
  int width = 0, height = 0;
  int x = 0, y = 0;
};

struct Page {
  int width = 0, height = 0;
  std::vector<Box> boxes;
};

// Places the boxes, none larger than a page, on as few and as small pages as it finds.
std::vector<Page> LayOut(std::vector<Box> boxes);

}  // namespace atlas
