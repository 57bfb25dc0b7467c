#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/sdl/handles.h"

namespace engine {

// Each art page comes drawn at two sizes, in pixels a unit.
inline constexpr int kSmallArt = 36, kLargeArt = 72;
std::string ArtFile(std::string_view page, int scale);

// Draws lists with an SDL renderer, and keeps the textures that they use for as long as they are needed.
class SdlRasterizer final : public Rasterizer {
 public:
  explicit SdlRasterizer(SDL_Renderer& renderer);

  // With the list's upper left corner at that pixel of the present target.
  void Draw(const DrawList& list, Vec2 corner, Color background);
  Texture Render(const DrawList& list, Color background) override;
  // Gives back every texture that this list does without.
  void KeepOnlyThoseOf(const DrawList& list);

 private:
  struct Uploaded {
    std::weak_ptr<const Texture> source;
    TextureHandle texture;
    // The revision of pixels in memory, or the scale of an art page.
    int version = -1;
    int64_t lastDrawing = 0;
  };

  bool IsUploaded(const TexturePtr& source, int version) const;
  void Keep(const TexturePtr& source, TextureHandle texture, int version);
  void LoadMissingArt(const DrawList& list);
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const int* indices);
  SDL_Texture* TextureFor(const TexturePtr& source, float pixelsPerUnit);
  TextureHandle UploadPixels(const Texture& source);
  TextureHandle LoadArt(const std::string& page, int scale);
  void DropUnused();

  SDL_Renderer* renderer;
  std::map<const Texture*, Uploaded> uploaded;
  int64_t drawings = 0;
};

}  // namespace engine
