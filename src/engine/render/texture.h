#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Eight bits a channel, with straight alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel Of(Color color);
  Color ToColor() const { return Color::Bytes(r, g, b, a); }
  bool operator==(const Pixel&) const = default;
};

// A picture to draw with: either pixels in memory, or a page of the art, whose pixels only the back end
// ever loads.
class Texture {
 public:
  Texture(int width, int height, Color fill = {0, 0, 0, 0});
  Texture(std::string artPage, int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  const std::string& ArtPage() const { return artPage; }

  // (0, 0) is the lower left pixel. Outside the picture, nothing is read or written.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  // Row by row from the top.
  const std::vector<Pixel>& Pixels() const { return pixels; }
  std::vector<Pixel>& EditPixels();
  // Grows with every change.
  int Revision() const { return revision; }

 private:
  bool Holds(int x, int y) const { return !pixels.empty() && x >= 0 && y >= 0 && x < width && y < height; }

  std::string artPage;
  int width, height;
  int revision = 0;
  std::vector<Pixel> pixels;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
