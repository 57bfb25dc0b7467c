#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextLayout;

// A text, sharp at any window size. A line feed (or a backslash and an "n") breaks the line, and
// "<size=9>...</size>" sets a size in tenths of a unit. The renderer's colour is that of the letters.
class Label : public Renderer {
 public:
  explicit Label(std::string text = "", const TextStyle& style = {});
  const ClassTable& Class() const override;

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);

  // The room that the text has, in world units; 0 on an axis is no limit. Text that needs more is wrapped
  // where the box is high enough for that, and shrunk where it must be.
  Vec2 Box() const { return box; }
  void SetBox(Vec2 value);

  // These measure the text as it is shown.
  Rect LocalBounds() const override;
  // By how much it was shrunk to fit: 1 is not at all.
  float FitScale() const;
  // Whether it leaves its box even at the smallest size.
  bool Overflows() const;
  bool HasMissingGlyphs() const;

  void Draw(Painter& painter) const override;

 private:
  const TextLayout& Layout() const;

  std::string text;
  TextStyle style;
  Vec2 box{0};
  mutable std::shared_ptr<TextLayout> layout;
};

}  // namespace engine
