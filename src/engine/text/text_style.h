#pragma once

#include "engine/base/math.h"

namespace engine {

// TITLE is for titles and buttons, BODY for numbers and text. FALLBACK stands in for letters that they lack.
enum class Font { TITLE, BODY, FALLBACK };

// Which side of the text lies on its object's origin.
enum class Align { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

struct TextStyle {
  Font font = Font::BODY;
  // The em, in world units: 1 is 36 pixels at 1280x720.
  float size = 1;
  Color color;
  // The outline's width as a share of the size; 0.1 is a bold one.
  float outline = 0;
  Color outlineColor = kBlack;
  Align align = Align::CENTER;
  VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
  // From one baseline to the next, in ems.
  float lineSpacing = 1.2f;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
