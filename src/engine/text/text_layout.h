#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/text_style.h"

namespace engine {

class Fonts;

// Letters of one line that share a font and a size.
struct TextRun {
  std::string text;
  Font font = Font::BODY;
  float size = 1;
  // The left end of the baseline.
  Vec2 origin{0};
  float width = 0;

  // The run as it was last drawn, and what that picture was made for.
  struct Look {
    float pixelsPerUnit = 0;
    Color fill;
    bool operator==(const Look&) const = default;
  };
  Look look;
  TexturePtr texture;
  int baselineRow = 0;
};

// A text broken into lines and fitted into its box, about the origin that its style names.
struct TextLayout {
  static TextLayout Of(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

  std::vector<TextRun> runs;
  Rect bounds;
  float fitScale = 1;
  bool overflows = false;
  bool hasMissingGlyphs = false;
};

}  // namespace engine
