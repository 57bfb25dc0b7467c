#pragma once

#include <cstdint>
#include <vector>

#include "sources.h"

namespace atlas {

struct Pixel {
  uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

// A picture with straight alpha, as the pages store it.
class Bitmap {
 public:
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}

  Pixel& At(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

  // Gives clear pixels within `reach` of a shape its colour, so that filtering draws no dark fringe.
  void BleedColour(int reach);
  // Copies `sprite` to (left, top) and repeats its outermost pixels for `margin` more.
  void PasteExtruded(const Bitmap& sprite, int left, int top, int margin);
  void SavePng(const Path& file) const;

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace atlas
