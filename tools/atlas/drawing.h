#pragma once

#include <librsvg/rsvg.h>

#include <memory>

#include "bitmap.h"
#include "sources.h"

namespace atlas {

// A cairo context over a clear picture of its own.
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
Canvas MakeCanvas(int width, int height);
Bitmap ToBitmap(const Canvas& canvas);

// A parsed sprite, which can be drawn at any scale. Throws, naming the file, when its SVG is unusable.
class Drawing {
 public:
  explicit Drawing(const Source& source);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Draw(const Canvas& canvas, double left, double top, double scale) const;
  Bitmap Render(int scale) const;

 private:
  Path file_;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
  int width_ = 0;
  int height_ = 0;
};

}  // namespace atlas
