/*
 * Lays out and draws a text on demand. Setters drop the cached layout, and the next measurement or
 * draw builds it anew from text, style and box. Each run in the layout carries the picture it was
 * last drawn with, so Draw renders a run again when its scale or fill has changed and otherwise
 * just places a quad. As the pictures live in the layout, dropping it drops them too.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/describe.h"
#include "engine/objects/transform.h"
#include "engine/render/painter.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// A label that is being scaled is rendered at a few sizes only, not anew in every frame.
float RenderScale(Vec3 worldScale) {
  const float scale = std::clamp(std::max(std::abs(worldScale.x), std::abs(worldScale.y)), 0.5f, 4.0f);
  // Rounds up to a power of the square root of 2, with some slack: 1.1 gives ceil(0.275 - 0.3) = 0
  // and stays at 1, while 1.2 gives ceil(0.526 - 0.3) = 1 and is rendered at 1.41.
  return std::exp2(std::ceil(2 * std::log2(scale) - 0.3f) / 2);
}

// The edge keeps the colour of what is outermost, so that filtering brings no dark fringe.
void Blend(Texture& texture, const Fonts::Coverage& coverage, int left, int top, Pixel color) {
  std::vector<Pixel>& pixels = texture.EditPixels();
  for (int y = 0; y < coverage.height && top + y < texture.Height(); ++y) {
    for (int x = 0; x < coverage.width && left + x < texture.Width(); ++x) {
      const int over = coverage.values[y * coverage.width + x] * color.a / 255;
      // This also keeps `both`, the divisor below, above 0.
      if (over == 0) continue;
      Pixel& pixel = pixels[(top + y) * texture.Width() + left + x];
      const int under = pixel.a * (255 - over) / 255, both = over + under;
      const auto mix = [&](int a, int b) { return static_cast<uint8_t>((a * over + b * under) / both); };
      pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b),
               static_cast<uint8_t>(both)};
    }
  }
}

// The letters grown by `radius` pixels, in a picture that is `margin` larger on each side. Every pixel of
// their edge stamps a disc, which unlike a stroked contour leaves no pinholes in narrow counters.
Fonts::Coverage Grow(const Fonts::Coverage& letters, float radius, int margin) {
  Fonts::Coverage grown{letters.width + 2 * margin, letters.height + 2 * margin};
  grown.values.resize(static_cast<size_t>(grown.width) * grown.height);
  std::vector<std::pair<int, int>> disc;
  for (int y = -margin; y <= margin; ++y) {
    for (int x = -margin; x <= margin; ++x) {
      // Coverage in 255ths, negative just outside the radius: for a radius of 2, the offset (1, 2)
      // gives -60, which a full letter pixel lifts to 195. That makes the soft rim.
      const auto reach = static_cast<int>((radius - std::hypot(x, y)) * 255);
      if (reach > -255) disc.emplace_back(y * grown.width + x, reach);
    }
  }
  const auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= letters.width || y >= letters.height
               ? 0
               : letters.values[y * letters.width + x];
  };
  for (int y = 0; y < letters.height; ++y) {
    for (int x = 0; x < letters.width; ++x) {
      const int value = at(x, y);
      // Pixels with four full neighbours are inside a letter and stamp nothing. The gap this may
      // leave in a thick stem is covered when Render blends the letters on top.
      if (value == 0 || std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255) continue;
      uint8_t* centre = &grown.values[(y + margin) * grown.width + x + margin];
      // The clamp's lower bound is the value already there, so overlapping discs keep the highest
      // coverage instead of adding up.
      for (const auto& [offset, reach] : disc)
        centre[offset] = std::clamp<int>(reach + value, centre[offset], 255);
    }
  }
  return grown;
}

// Letters and outline are one picture, so that they fade as one.
void Render(TextRun& run, const TextStyle& style, const TextRun::Look& look) {
  const float em = run.size * look.pixelsPerUnit;
  const float outline = std::max(style.outline * em, 0.0f);
  const Fonts::Coverage letters = Fonts::Current()->Render(run.font, run.text, em);
  // Room for the outline, its soft rim and a clear border: an outline of 2.5 pixels reaches
  // offsets up to 3, and the margin is 4. Grow writes its discs without bounds checks and relies
  // on this margin.
  const int margin = static_cast<int>(outline) + 2;
  auto texture = std::make_shared<Texture>(letters.width + 2 * margin, letters.height + 2 * margin,
                                           (outline > 0 ? style.outlineColor : look.fill).WithAlpha(0));
  if (outline > 0) Blend(*texture, Grow(letters, outline, margin), 0, 0, Pixel::Of(style.outlineColor));
  Blend(*texture, letters, margin, margin, Pixel::Of(look.fill));
  run.look = look;
  run.texture = std::move(texture);
  run.baselineRow = letters.baseline + margin;
}

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text(std::move(text)) { SetStyle(style); }

const ClassTable& Label::Class() const {
  static const ClassTable table = Describe<Label>("Label", Renderer::Class()).Property("text", &Label::Text);
  return table;
}

void Label::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  layout.reset();
}

void Label::SetStyle(const TextStyle& value) {
  style = value;
  // Replaces a colour set on the renderer earlier, since Draw takes the letters' colour from
  // there.
  SetColor(style.color);
  layout.reset();
}

void Label::SetBox(Vec2 value) {
  if (std::exchange(box, value) != value) layout.reset();
}

Rect Label::LocalBounds() const { return Layout().bounds; }
float Label::FitScale() const { return Layout().fitScale; }
bool Label::Overflows() const { return Layout().overflows; }
bool Label::HasMissingGlyphs() const { return Layout().hasMissingGlyphs; }

const TextLayout& Label::Layout() const {
  if (!layout) {
    Fonts* fonts = Fonts::Current();
    layout = std::make_shared<TextLayout>(fonts ? TextLayout::Of(*fonts, text, style, box) : TextLayout());
  }
  return *layout;
}

void Label::Draw(Painter& painter) const {
  // Grown by the style's size, because outlines reach beyond the measured bounds.
  const Rect reach = Rect::Around(LocalBounds().Center(), LocalBounds().Size() + style.size);
  if (!reach.Transformed(GetTransform().Matrix()).Overlaps(painter.View())) return;

  // Plain letters are rendered white and tinted; a tint would stain an outline too.
  const bool isOutlined = style.outline > 0;
  // Alpha stays out of the look, so a fading label keeps its pictures.
  const TextRun::Look look{painter.PixelsPerWorldUnit() * RenderScale(GetTransform().WorldScale()),
                           isOutlined ? GetColor().WithAlpha(1) : kWhite};
  // The LocalBounds() call above has built the layout, which is dereferenced here without a check.
  for (TextRun& run : layout->runs) {
    if (run.look != look) Render(run, style, look);
    const Picture picture{run.texture};
    const Vec2 size = Vec2(run.texture->Width(), run.texture->Height()) / look.pixelsPerUnit;
    // Centres the picture, margins included, on the run and puts its baseline row on the origin:
    // 40 rows with the baseline at row 30, at 10 pixels per unit, start 3 - 4 = -1 unit from the
    // baseline.
    const Vec2 offset((run.width - size.x) / 2,
                      static_cast<float>(run.baselineRow) / look.pixelsPerUnit - size.y);
    const Vec2 corner = painter.SnapToPixel(run.origin + offset);
    Mesh quad;
    quad.AddQuad({corner, corner + size});
    painter.Draw(quad, &picture, isOutlined ? kWhite.WithAlpha(GetColor().a) : GetColor());
  }
}

}  // namespace engine
