/*
 * Draws the batches of a DrawList with an SDL renderer and keeps the textures that they need
 * uploaded. Draw clears the target, loads missing art, draws batch after batch and then drops
 * textures long unused; Render does this into a texture and reads the pixels back. `uploaded` is
 * keyed by the source's address and holds a weak reference and a version: the art's scale for an
 * art page, the revision for other textures. `drawings` counts the calls of Draw and is the clock
 * by which entries age.
 */
#include "engine/sdl/sdl_rasterizer.h"
#include "engine/storage/files.h"

#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <future>
#include <set>

#include "engine/base/log.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

// Up to here, the small art enlarged looks no worse than the large art reduced.
constexpr float kSmallArtLimit = 39;
// A texture that so many drawings did without is dropped: a background soon, since it is large and only a
// change of scene brings it back.
constexpr int kKeptDrawings = 600, kBackgroundKeptDrawings = 20;
// An image of 1500 by 1000 pixels just counts as a background.
constexpr int kBackgroundPixels = 1'500'000;

// At 39 pixels a unit the small art still serves; at 39.5 the large art is taken.
int ArtScale(float pixelsPerUnit) { return pixelsPerUnit <= kSmallArtLimit ? kSmallArt : kLargeArt; }

// The decoding runs on any thread, the rest on the game's.
std::function<SurfaceHandle()> ArtDecoding(const std::string& page, int scale) {
  // The file is looked up here, on the calling thread; only the reading and decoding are left to
  // the returned function. The bytes live until the image is decoded. A missing or unreadable file
  // gives an empty handle, which UploadArt reports.
  return [file = Resources::Find(ArtFile(page, scale))] {
    const auto bytes = file ? files::Read(*file) : std::nullopt;
    return SurfaceHandle(bytes ? IMG_Load_RW(FromBytes(*bytes), 1) : nullptr);
  };
}

// On a thread that SDL did not start, its data for that thread is given back at the end.
SurfaceHandle DecodeOnAThreadOfItsOwn(const std::function<SurfaceHandle()>& decoding) {
  SurfaceHandle surface = decoding();
  SDL_TLSCleanup();
  return surface;
}

TextureHandle UploadArt(SDL_Renderer& renderer, const std::string& page, int scale, SurfaceHandle surface) {
  if (!surface) Log::Error("The resource '{}' is missing or unreadable", ArtFile(page, scale));
  return TextureHandle(surface ? SDL_CreateTextureFromSurface(&renderer, surface.get()) : nullptr);
}

// Fractions are cut off, not rounded: an edge at 10.7 becomes 10.
SDL_Rect ToSdl(const Rect& rect) {
  return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.Width()),
          static_cast<int>(rect.Height())};
}

}  // namespace

std::string ArtFile(std::string_view page, int scale) { return fmt::format("art/{}@{}.png", page, scale); }

// The image library readies its decoder on first use, which must not happen on two threads at once.
SdlRasterizer::SdlRasterizer(SDL_Renderer& renderer) : renderer(&renderer) { IMG_Init(IMG_INIT_PNG); }

void SdlRasterizer::Draw(const DrawList& list, Vec2 corner, Color background) {
  const Pixel clear = Pixel::Of(background);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer);
  const SDL_Rect viewport = ToSdl({corner, corner + list.size});
  SDL_RenderSetViewport(renderer, &viewport);

  // Counted before the batches, so that the textures they use carry this drawing's number and have
  // the age 0 in DropUnused.
  ++drawings;
  LoadMissingArt(list);
  const int* indices = list.indices.data();
  for (const DrawList::Batch& batch : list.batches) {
    DrawBatch(list, batch, indices);
    // The batches' indices lie one after another, so this advances even past a batch that
    // DrawBatch skipped.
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
    // On failure the caller still gets a texture of the right size, filled with the background.
    return result;
  }
  Draw(list, Vec2(0), background);
  // Reads from the current target, so it must come before the target is set back.
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, result.EditPixels().data(),
                       result.Width() * static_cast<int>(sizeof(Pixel)));
  SDL_SetRenderTarget(renderer, nullptr);
  return result;
}

void SdlRasterizer::DrawBatch(const DrawList& list, const DrawList::Batch& batch, const int* indices) {
  const DrawList::Material& material = batch.material;
  SDL_Texture* texture = material.texture ? TextureFor(material.texture, list.pixelsPerUnit) : nullptr;
  const SDL_Rect clip = ToSdl(material.clip.value_or(Rect()));
  // A batch whose texture failed to load is skipped, as it would otherwise appear as plain
  // coloured shapes.
  if ((material.texture && !texture) || (material.clip && SDL_RectEmpty(&clip))) return;
  SDL_RenderSetClipRect(renderer, material.clip ? &clip : nullptr);
  const SDL_BlendMode blend = material.isAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // SDL takes the blend mode from the texture where there is one, and from the renderer's draw
  // state otherwise.
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);

  // SDL looks at every vertex that it is given, so it gets only those of this batch.
  const auto [lowest, highest] = std::minmax_element(indices, indices + batch.indexCount);
  // The indices are made relative to the lowest vertex: 40, 41 and 43 become 0, 1 and 3, with the
  // vertices starting at 40 and a count of 4. A batch needs at least one index, since the lowest
  // is read.
  std::vector<int> relative(indices, indices + batch.indexCount);
  for (int& index : relative) index -= *lowest;
  const DrawList::Vertex& first = list.vertices[*lowest];
  constexpr int kStride = sizeof(DrawList::Vertex);
  SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                        *highest - *lowest + 1, relative.data(), batch.indexCount, sizeof(int));
}

// The address alone is not enough: once a texture is gone, a new one may get the same address. An
// expired reference therefore counts as not uploaded, whatever its version.
bool SdlRasterizer::IsUploaded(const TexturePtr& source, int version) const {
  const auto found = uploaded.find(source.get());
  return found != uploaded.end() && found->second.version == version && !found->second.source.expired();
}

void SdlRasterizer::Keep(const TexturePtr& source, TextureHandle texture, int version) {
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // An empty handle is stored too, so a page that failed to load is not tried and reported anew in
  // every drawing.
  uploaded[source.get()] = {source, std::move(texture), version};
}

// Decoding a page takes long, so all the pages that a picture lacks are decoded at once, on threads of
// their own; only the upload must be on this one.
void SdlRasterizer::LoadMissingArt(const DrawList& list) {
  const int scale = ArtScale(list.pixelsPerUnit);
  // Keyed by address, so that a texture used by several batches is decoded once.
  std::map<const Texture*, TexturePtr> missing;
  for (const DrawList::Batch& batch : list.batches) {
    const TexturePtr& source = batch.material.texture;
    if (source && !source->ArtPage().empty() && !IsUploaded(source, scale)) missing[source.get()] = source;
  }
  // A single page gains nothing from a thread of its own; TextureFor loads it when its batch is
  // drawn.
  if (missing.size() < 2) return;
  std::vector<std::pair<TexturePtr, std::future<SurfaceHandle>>> decodings;
  decodings.reserve(missing.size());
  for (const auto& [_, source] : missing) {
    decodings.emplace_back(source, std::async(std::launch::async, DecodeOnAThreadOfItsOwn,
                                              ArtDecoding(source->ArtPage(), scale)));
  }
  for (auto& [source, decoding] : decodings) {
    // Waits for each decoding in turn, while the others go on.
    Keep(source, UploadArt(*renderer, source->ArtPage(), scale, decoding.get()), scale);
  }
}

SDL_Texture* SdlRasterizer::TextureFor(const TexturePtr& source, float pixelsPerUnit) {
  const bool isArt = !source->ArtPage().empty();
  // A changed version causes a new upload: for art when the scale crosses the limit, for other
  // textures when their revision differs.
  const int version = isArt ? ArtScale(pixelsPerUnit) : source->Revision();
  if (!IsUploaded(source, version)) {
    Keep(source, isArt ? LoadArt(source->ArtPage(), version) : UploadPixels(*source), version);
  }
  Uploaded& entry = uploaded[source.get()];
  // Set here for fresh and old entries alike. DrawBatch asks for the texture before it looks at
  // the clip, so a batch that is clipped away also keeps its texture in use.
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
  return UploadArt(*renderer, page, scale, ArtDecoding(page, scale)());
}

void SdlRasterizer::KeepOnlyThoseOf(const DrawList& list) {
  std::set<const Texture*> used;
  // A batch without a texture adds a null pointer, which matches no entry.
  for (const DrawList::Batch& batch : list.batches) used.insert(batch.material.texture.get());
  std::erase_if(uploaded, [&used](const auto& entry) { return !used.contains(entry.first); });
}

void SdlRasterizer::DropUnused() {
  std::erase_if(uploaded, [this](const auto& entry) {
    const TexturePtr source = entry.second.source.lock();
    // Nothing can ask for this entry any more, so it goes at once, whatever its age.
    if (!source) return true;
    const bool isBackground = source->Width() * source->Height() >= kBackgroundPixels;
    // After a last use in drawing 100, a background goes at the end of drawing 121 and any other
    // texture at the end of 701.
    return drawings - entry.second.lastDrawing > (isBackground ? kBackgroundKeptDrawings : kKeptDrawings);
  });
}

}  // namespace engine
