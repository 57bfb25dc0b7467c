/*
 * Prepares pixels for an atlas page by spreading colour into clear areas and pasting sprites with
 * repeated edges, then writes the page as a PNG.
 */
#include "bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

namespace atlas {

void Bitmap::BleedColour(int reach) {
  std::vector<uint8_t> coloured(pixels_.size());
  std::ranges::transform(pixels_, coloured.begin(), [](Pixel pixel) { return pixel.alpha > 0; });
  for (int pass = 0; pass < reach; ++pass) {
    // Spreading reads this copy, so a pass grows by one pixel; otherwise colour would run along a
    // whole row at once. Steps go sideways or up and down, so a diagonal neighbour needs two
    // passes.
    const std::vector<uint8_t> before = coloured;
    const auto spread = [&](size_t from, size_t to) {
      if (!before[from] || coloured[to]) return;
      pixels_[to] = {pixels_[from].red, pixels_[from].green, pixels_[from].blue, 0};
      coloured[to] = true;
    };
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const size_t here = size_t(y) * width_ + x;
        if (x > 0) spread(here - 1, here);
        if (x + 1 < width_) spread(here + 1, here);
        if (y > 0) spread(here - width_, here);
        if (y + 1 < height_) spread(here + width_, here);
      }
    }
  }
}

void Bitmap::PasteExtruded(const Bitmap& sprite, int left, int top, int margin) {
  for (int y = -margin; y < sprite.height_ + margin; ++y) {
    for (int x = -margin; x < sprite.width_ + margin; ++x) {
      // With a width of 4 and a margin of 2, x from -2 to 5 reads columns 0, 0, 0, 1, 2, 3, 3, 3.
      // At checks no bounds, so the page needs room for the margin.
      At(left + x, top + y) =
          sprite.At(std::clamp(x, 0, sprite.width_ - 1), std::clamp(y, 0, sprite.height_ - 1));
    }
  }
}

void Bitmap::SavePng(const Path& file) const {
  GdkPixbuf* view =
      gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(pixels_.data()), GDK_COLORSPACE_RGB, true, 8,
                               width_, height_, width_ * sizeof(Pixel), nullptr, nullptr);
  GError* error = nullptr;
  const bool saved = gdk_pixbuf_save(view, file.c_str(), "png", &error, "compression", "2", nullptr);
  g_object_unref(view);
  if (!saved) Fail(file, error->message);
}

}  // namespace atlas
