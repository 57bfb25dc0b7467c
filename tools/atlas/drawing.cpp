/*
 * Parses SVG with librsvg and rasterises it through cairo into bitmaps with straight alpha. A
 * Drawing keeps the parsed handle and its size in whole pixels, so one parse serves several
 * scales. Render makes a canvas of the exact size, calls Draw on it and converts the result with
 * ToBitmap, while other callers can Draw several pictures on one canvas and convert once at the
 * end.
 */
#include "drawing.h"

#include <cmath>

namespace atlas {
namespace {

// Undoes cairo's multiplication of colour by alpha, rounding to nearest: alpha 128 and channel 64
// give (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, so it returns early.
Pixel Straighten(uint32_t premultiplied) {
  const uint32_t alpha = premultiplied >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return uint8_t(((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

Canvas MakeCanvas(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  Canvas canvas(cairo_create(surface), cairo_destroy);
  // The context holds its own reference to the surface, so the picture lives on until the canvas
  // goes.
  cairo_surface_destroy(surface);
  return canvas;
}

Bitmap ToBitmap(const Canvas& canvas) {
  cairo_surface_t* surface = cairo_get_target(canvas.get());
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may exceed width * 4, so the offset is added before the cast.
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                        y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = Straighten(row[x]);
  }
  return bitmap;
}

Drawing::Drawing(const Source& source) : file_(source.file) {
  if (source.svg.find("<feDropShadow") != std::string::npos) {
    Fail(file_, "an element with feDropShadow is not drawn; use the filter 'sh'");
  }
  GError* error = nullptr;
  handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.svg.data()),
                                          source.svg.size(), &error));
  if (!handle_) Fail(file_, error->message);
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_.get(), &width, &height) || width < 1 || height < 1) {
    Fail(file_, "needs a width and a height in pixels");
  }
  width_ = std::lround(width);
  height_ = std::lround(height);
}

void Drawing::Draw(const Canvas& canvas, double left, double top, double scale) const {
  cairo_save(canvas.get());
  // Translating before scaling keeps left and top in canvas pixels, while the clip below is in the
  // drawing's own units.
  cairo_translate(canvas.get(), left, top);
  cairo_scale(canvas.get(), scale, scale);
  const RsvgRectangle viewport{0, 0, double(width_), double(height_)};
  cairo_rectangle(canvas.get(), 0, 0, width_, height_);
  cairo_clip(canvas.get());
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle_.get(), canvas.get(), &viewport, &error))
    Fail(file_, error->message);
  cairo_restore(canvas.get());
}

Bitmap Drawing::Render(int scale) const {
  const Canvas canvas = MakeCanvas(width_ * scale, height_ * scale);
  Draw(canvas, 0, 0, scale);
  return ToBitmap(canvas);
}

}  // namespace atlas
