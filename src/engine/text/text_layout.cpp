/*
 * Turns a marked-up text into positioned runs. Reader splits it into lines of words and measures
 * them once, at full size. TextLayout::Of then has Wrap break the lines into rows at smaller and
 * smaller scales, until the block fits its box or the smallest scale is reached. Place moves the
 * runs out of the final block and applies the scale; up to there all sizes are unscaled, so trying
 * another scale needs no new measuring.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.4f;
constexpr float kShrinkStep = 0.96f;
constexpr float kTagSizesPerUnit = 10;

using Runs = std::vector<TextRun>;

// What wrapping keeps together: a word and the blanks before it.
struct Word {
  Runs runs;
  // Kept apart because a word that is wrapped onto a new row loses its blanks.
  float blankWidth = 0, width = 0;
};
using Line = std::vector<Word>;

// Takes breaks, tags and letters off the front of the text, with `size` holding the size in force,
// also across line breaks. It serves for one Read, which moves `lines` away.
class Reader {
 public:
  Reader(Fonts& fonts, const TextStyle& style) : fonts(fonts), style(style), size(style.size) {}

  std::vector<Line> Read(std::string_view text) {
    while (!text.empty()) {
      // A refused tag falls through to TakeLetter, which takes at least one byte, so the loop
      // ends.
      if (!TakeBreak(text) && !TakeTag(text)) TakeLetter(text);
    }
    for (Line& line : lines) {
      for (Word& word : line) Measure(word);
    }
    return std::move(lines);
  }

  bool hasMissingGlyphs = false;

 private:
  static bool Take(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    if (isThere) text.remove_prefix(prefix.size());
    return isThere;
  }

  bool TakeBreak(std::string_view& text) {
    // A carriage return is swallowed without a break, so "\r\n" breaks once.
    if (!Take(text, "\n") && !Take(text, "\\n")) return Take(text, "\r");
    lines.emplace_back();
    return true;
  }

  bool TakeTag(std::string_view& text) {
    if (Take(text, "</size>")) {
      size = style.size;
      return true;
    }
    // Works on a copy, so that a refused tag leaves `text` whole and is shown as letters.
    // "<size=9>" sets 0.9 units; 0, 101 or a missing ">" is refused.
    std::string_view rest = text;
    const size_t end = Take(rest, "<size=") ? rest.find('>') : rest.npos;
    const auto number = end == rest.npos ? std::nullopt : text::ParseFloat(rest.substr(0, end));
    if (!number || *number <= 0 || *number > 100) return false;
    size = *number / kTagSizesPerUnit;
    text = rest.substr(end + 1);
    return true;
  }

  void TakeLetter(std::string_view& text) {
    const std::string_view before = text;
    const char32_t letter = utf8::TakeLetter(text);
    if (letter == utf8::kInvalid) return Append("?", style.font);
    if (letter <= ' ') return Append(" ", style.font);
    Append(before.substr(0, before.size() - text.size()), FontFor(letter));
  }

  Font FontFor(char32_t letter) {
    for (const Font font : {style.font, Font::BODY, Font::FALLBACK}) {
      if (fonts.HasGlyph(font, letter)) return font;
    }
    hasMissingGlyphs = true;
    return style.font;
  }

  void Append(std::string_view letter, Font font) {
    Line& line = lines.back();
    // A blank after a letter starts a new word: "ab  cd" becomes "ab" and "  cd".
    if (line.empty() || (letter == " " && !line.back().runs.back().text.ends_with(' '))) line.emplace_back();
    Runs& runs = line.back().runs;
    // Blanks and letters never share a run here; Measure and Row::Add tell them apart by the first
    // character alone.
    const bool goesOn = !runs.empty() && runs.back().font == font && runs.back().size == size &&
                        runs.back().text.ends_with(' ') == (letter == " ");
    if (!goesOn) runs.push_back({"", font, size});
    runs.back().text += letter;
  }

  void Measure(Word& word) {
    for (TextRun& run : word.runs) {
      run.width = fonts.Width(run.font, run.text) * run.size;
      (run.text.starts_with(' ') ? word.blankWidth : word.width) += run.width;
    }
  }

  Fonts& fonts;
  const TextStyle& style;
  float size;
  // One empty line to begin with, so Append has a line to add to and an empty text still gives a
  // row.
  std::vector<Line> lines{1};
};

// One line as it is shown.
struct Row {
  Runs runs;
  float width = 0, size = 0;

  void Add(const Word& word, bool withBlanks) {
    for (const TextRun& run : word.runs) {
      if (!withBlanks && run.text.starts_with(' ')) continue;
      if (runs.empty() || runs.back().font != run.font || runs.back().size != run.size)
        runs.push_back({"", run.font, run.size});
      runs.back().text += run.text;
      runs.back().width += run.width;
      width += run.width;
      size = std::max(size, run.size);
    }
  }
};

struct Block {
  std::vector<Row> rows;
  Vec2 size{0};
};

// A `limit` of 0 wraps nothing.
Block Wrap(const std::vector<Line>& lines, const TextStyle& style, float limit) {
  Block block;
  for (const Line& line : lines) {
    block.rows.emplace_back();
    for (const Word& word : line) {
      // A word of blanks alone ends its line, and is left out so that it doesn't shift aligned
      // text.
      if (word.width == 0) continue;
      const float used = block.rows.back().width;
      // With a limit of 10, a row of 6, a blank of 1 and a word of 4 come to 11, so the word
      // wraps. A word too wide for any row stays on an empty one instead of leaving it blank.
      const bool wraps = limit > 0 && used > 0 && used + word.blankWidth + word.width > limit;
      (wraps ? block.rows.emplace_back() : block.rows.back()).Add(word, !wraps);
    }
  }
  for (Row& row : block.rows) {
    if (row.runs.empty()) row.size = style.size;
    // Two rows of size 1 at a spacing of 1.2 add up to 2.4; the correction after the loop takes
    // off 0.2 and leaves 2.2.
    block.size = {std::max(block.size.x, row.width), block.size.y + row.size * style.lineSpacing};
  }
  // The spacing counts between the rows only.
  block.size.y -= (block.rows.front().size + block.rows.back().size) / 2 * (style.lineSpacing - 1);
  return block;
}

bool Fits(Vec2 size, Vec2 box) {
  // Absorbs rounding, as the limit is divided by the scale and the result multiplied by it again.
  constexpr float kSlack = 1.001f;
  return (box.x <= 0 || size.x <= box.x * kSlack) && (box.y <= 0 || size.y <= box.y * kSlack);
}

// How much of the text lies before the origin.
float ShareBefore(Align align) { return align == Align::LEFT ? 0 : align == Align::CENTER ? 0.5f : 1; }
float ShareBelow(VerticalAlign align) {
  return align == VerticalAlign::BOTTOM ? 0 : align == VerticalAlign::MIDDLE ? 0.5f : 1;
}

// The capitals of each row are centred in its height, which is what looks centred on a button.
void Place(TextLayout& layout, Block& block, const TextStyle& style, float capHeight) {
  const float scale = layout.fitScale;
  const Vec2 corner = -block.size * Vec2(ShareBefore(style.align), ShareBelow(style.verticalAlign));
  layout.bounds = {corner * scale, (corner + block.size) * scale};
  // Gives back the half spacing that Wrap took off above the first row, so every row steps down by
  // its full height.
  float top = corner.y + block.size.y + block.rows.front().size * (style.lineSpacing - 1) / 2;
  for (Row& row : block.rows) {
    // For size 1, spacing 1.2 and capitals of 0.7, the baseline lies 0.95 below the row's top,
    // which leaves 0.25 free above and below the capitals.
    Vec2 pen(-row.width * ShareBefore(style.align), top - row.size * (style.lineSpacing + capHeight) / 2);
    for (TextRun& run : row.runs) {
      layout.runs.push_back(
          {std::move(run.text), run.font, run.size * scale, pen * scale, run.width * scale});
      pen.x += run.width;
    }
    top -= row.size * style.lineSpacing;
  }
}

}  // namespace

TextLayout TextLayout::Of(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
  Reader reader(fonts, style);
  const std::vector<Line> lines = reader.Read(text);
  TextLayout layout{.hasMissingGlyphs = reader.hasMissingGlyphs};
  Block block;
  for (;; layout.fitScale *= kShrinkStep) {
    block = Wrap(lines, style, box.x / layout.fitScale);
    layout.overflows = !Fits(block.size * layout.fitScale, box);
    // Looks one step ahead, so the scale stays above the smallest: the 22nd shrink gives 0.407,
    // and the next would give 0.391.
    if (!layout.overflows || layout.fitScale * kShrinkStep < kSmallestScale) break;
  }
  Place(layout, block, style, fonts.CapHeight(style.font));
  return layout;
}

}  // namespace engine
