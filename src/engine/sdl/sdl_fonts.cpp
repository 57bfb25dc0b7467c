#include "engine/sdl/sdl_fonts.h"
#include "engine/storage/files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/sdl/handles.h"
#include "engine/storage/resources.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Large enough that whole pixels are a fine measure.
constexpr float kMeasuringEm = 256;
// Sizes are whole points; at this resolution a point is a quarter of a pixel.
constexpr int kStepsPerPixel = 4;
constexpr int kDpi = 72 / kStepsPerPixel;
constexpr size_t kMostOpenFaces = 48;

const char* FileOf(Font font) {
  switch (font) {
    case Font::TITLE:
      return "fonts/CherryBomb-Regular.otf";
    case Font::BODY:
      return "fonts/Dosis-ExtraBold.otf";
    case Font::FALLBACK:
      return "fonts/NanumSquareRoundB.ttf";
  }
  return "";
}

class SdlFonts final : public Fonts {
 public:
  ~SdlFonts() override {
    faces.clear();
    if (isStarted) TTF_Quit();
  }

  bool HasGlyph(Font font, char32_t letter) override {
    TTF_Font* face = Face(font, kMeasuringEm);
    return face && TTF_GlyphIsProvided32(face, letter);
  }

  float Width(Font font, const std::string& text) override {
    int width = 0;
    if (TTF_Font* face = Face(font, kMeasuringEm)) TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringEm;
  }

  float CapHeight(Font font) override {
    int top = 0;
    if (TTF_Font* face = Face(font, kMeasuringEm))
      TTF_GlyphMetrics32(face, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / kMeasuringEm;
  }

  Coverage Render(Font font, const std::string& text, float emPixels) override {
    TTF_Font* face = Face(font, emPixels);
    // The shaded form is one byte of coverage a pixel.
    const SurfaceHandle surface(
        face ? TTF_RenderUTF8_Shaded(face, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}) : nullptr);
    if (!surface) return {};
    Coverage coverage{surface->w, surface->h, Baseline(face, text)};
    for (int y = 0; y < surface->h; ++y) {
      const uint8_t* row =
          static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
      coverage.values.insert(coverage.values.end(), row, row + surface->w);
    }
    return coverage;
  }

 private:
  // A letter that reaches above the ascent, as an accented capital may, pushes the line down.
  static int Baseline(TTF_Font* face, std::string_view text) {
    int baseline = TTF_FontAscent(face);
    while (!text.empty()) {
      int top = 0;
      TTF_GlyphMetrics32(face, utf8::TakeLetter(text), nullptr, nullptr, nullptr, &top, nullptr);
      baseline = std::max(baseline, top);
    }
    return baseline;
  }

  // Changing a face's size would empty its cache of glyphs, so each size has a face of its own.
  TTF_Font* Face(Font font, float emPixels) {
    const std::pair key(font, std::max(1, static_cast<int>(std::lround(emPixels * kStepsPerPixel))));
    if (const auto open = faces.find(key); open != faces.end()) return open->second.get();
    if (!isStarted) isStarted = TTF_Init() == 0;
    if (faces.size() >= kMostOpenFaces) faces.clear();

    const std::optional<std::string>& bytes = BytesOf(font);
    auto& face = faces[key];
    face.reset(bytes ? TTF_OpenFontDPIRW(FromBytes(*bytes), 1, key.second, kDpi, kDpi) : nullptr);
    if (!face) {
      Log::Error("The font '{}' is missing", FileOf(font));
      return nullptr;
    }
    // Without hinting, a text keeps its proportions at every size.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face.get();
  }

  // Read once for all its sizes.
  const std::optional<std::string>& BytesOf(Font font) {
    const auto [read, isNew] = bytesOfFonts.try_emplace(font);
    if (isNew) {
      const auto file = Resources::Find(FileOf(font));
      if (file) read->second = files::Read(*file);
    }
    return read->second;
  }

  std::map<Font, std::optional<std::string>> bytesOfFonts;
  std::map<std::pair<Font, int>, SdlHandle<TTF_Font, TTF_CloseFont>> faces;
  bool isStarted = false;
};

}  // namespace

std::unique_ptr<Fonts> MakeSdlFonts() { return std::make_unique<SdlFonts>(); }

}  // namespace engine
