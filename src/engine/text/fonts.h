#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

// The typefaces, as the back end provides them. Texts are UTF-8; measures are in ems.
class Fonts {
 public:
  // How much of each pixel the letters cover, row by row from the top.
  struct Coverage {
    int width = 0, height = 0;
    // The row on which the letters stand.
    int baseline = 0;
    std::vector<uint8_t> values;
  };

  virtual ~Fonts() = default;
  virtual bool HasGlyph(Font font, char32_t letter) = 0;
  virtual float Width(Font font, const std::string& text) = 0;
  virtual float CapHeight(Font font) = 0;
  virtual Coverage Render(Font font, const std::string& text, float emPixels) = 0;

  // Null until one is provided; labels then have no size.
  static Fonts* Current();
  static void Provide(std::unique_ptr<Fonts> fonts);
};

}  // namespace engine
