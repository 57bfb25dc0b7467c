/*
 * Stores pixel rows from the top while coordinates count from the bottom, and raises the revision
 * whenever the pixels are opened for editing.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

Pixel Pixel::Of(Color color) {
  const auto byte = [](float channel) {
    // Testing for above 0 also sends NaN to 0, as its conversion to an integer is undefined. A
    // channel of 0.5 becomes 128.
    return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texture::Texture(int width, int height, Color fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, Pixel::Of(fill)) {}

// The pixels stay empty, so Holds is false everywhere: reads give transparent black and SetPixel
// does nothing.
Texture::Texture(std::string artPage, int width, int height)
    : artPage(std::move(artPage)), width(width), height(height) {}

Color Texture::GetPixel(int x, int y) const {
  return (Holds(x, y) ? pixels[(height - 1 - y) * width + x] : Pixel()).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
  if (Holds(x, y)) EditPixels()[(height - 1 - y) * width + x] = Pixel::Of(color);
}

std::vector<Pixel>& Texture::EditPixels() {
  // Counted when the reference is handed out, not when it is written through, so fetch it anew for
  // each round of edits.
  ++revision;
  return pixels;
}

}  // namespace engine
