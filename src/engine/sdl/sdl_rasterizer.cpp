#include "engine/sdl/sdl_rasterizer.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr int kSmallArt = 36, kLargeArt = 72;
// Up to here, the small art enlarged looks no worse than the large art reduced.
constexpr float kSmallArtLimit = 39;
// A texture that so many drawings did without is dropped: a background soon, since it is large and only a
// change of scene brings it back.
constexpr int kKeptDrawings = 600, kBackgroundKeptDrawings = 20;
constexpr int kBackgroundPixels = 1'500'000;

SDL_Rect ToSdl(const Rect& rect) {
  return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.Width()),
          static_cast<int>(rect.Height())};
}

}  // namespace

void SdlRasterizer::Draw(const DrawList& list, Vec2 corner, Color background) {
  const Pixel clear = Pixel::Of(background);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer);
  const SDL_Rect viewport = ToSdl({corner, corner + list.size});
  SDL_RenderSetViewport(renderer, &viewport);

  ++drawings;
  const int* indices = list.indices.data();
  for (const DrawList::Batch& batch : list.batches) {
    DrawBatch(list, batch, indices);
    indices += batch.indexCount;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
  DropUnused();
}

Texture SdlRasterizer::Render(const DrawList& list, Color background) {
  Texture result(static_cast<int>(list.size.x), static_cast<int>(list.size.y), background);
  const TextureHandle target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                               result.Width(), result.Height()));
  if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) {
    Log::Error("Nothing can be drawn into a texture: {}", SDL_GetError());
    return result;
  }
  Draw(list, Vec2(0), background);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, result.EditPixels().data(),
                       result.Width() * static_cast<int>(sizeof(Pixel)));
  SDL_SetRenderTarget(renderer, nullptr);
  return result;
}

void SdlRasterizer::DrawBatch(const DrawList& list, const DrawList::Batch& batch, const int* indices) {
  const DrawList::Material& material = batch.material;
  SDL_Texture* texture = material.texture ? TextureFor(material.texture, list.pixelsPerUnit) : nullptr;
  const SDL_Rect clip = ToSdl(material.clip.value_or(Rect()));
  if ((material.texture && !texture) || (material.clip && SDL_RectEmpty(&clip))) return;
  SDL_RenderSetClipRect(renderer, material.clip ? &clip : nullptr);
  const SDL_BlendMode blend = material.isAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);

  // SDL looks at every vertex that it is given, so it gets only those of this batch.
  const auto [lowest, highest] = std::minmax_element(indices, indices + batch.indexCount);
  std::vector<int> relative(indices, indices + batch.indexCount);
  for (int& index : relative) index -= *lowest;
  const DrawList::Vertex& first = list.vertices[*lowest];
  constexpr int kStride = sizeof(DrawList::Vertex);
  SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                        *highest - *lowest + 1, relative.data(), batch.indexCount, sizeof(int));
}

SDL_Texture* SdlRasterizer::TextureFor(const TexturePtr& source, float pixelsPerUnit) {
  const bool isArt = !source->ArtPage().empty();
  const int version = !isArt ? source->Revision() : pixelsPerUnit <= kSmallArtLimit ? kSmallArt : kLargeArt;
  Uploaded& entry = uploaded[source.get()];
  if (entry.version != version || entry.source.expired()) {
    entry = {source, isArt ? LoadArt(source->ArtPage(), version) : UploadPixels(*source), version};
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  }
  entry.lastDrawing = drawings;
  return entry.texture.get();
}

TextureHandle SdlRasterizer::UploadPixels(const Texture& source) {
  TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          source.Width(), source.Height()));
  if (texture)
    SDL_UpdateTexture(texture.get(), nullptr, source.Pixels().data(),
                      source.Width() * static_cast<int>(sizeof(Pixel)));
  return texture;
}

TextureHandle SdlRasterizer::LoadArt(const std::string& page, int scale) {
  const std::string name = fmt::format("art/{}@{}.png", page, scale);
  const auto file = Resources::Find(name);
  TextureHandle texture(file ? IMG_LoadTexture(renderer, file->c_str()) : nullptr);
  if (!texture) Log::Error("The resource '{}' is missing or unreadable", name);
  return texture;
}

void SdlRasterizer::DropUnused() {
  std::erase_if(uploaded, [this](const auto& entry) {
    const TexturePtr source = entry.second.source.lock();
    if (!source) return true;
    const bool isBackground = source->Width() * source->Height() >= kBackgroundPixels;
    return drawings - entry.second.lastDrawing > (isBackground ? kBackgroundKeptDrawings : kKeptDrawings);
  });
}

}  // namespace engine
