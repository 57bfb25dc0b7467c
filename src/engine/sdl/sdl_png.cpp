/*
 * Encodes a texture as PNG in memory, through an SDL stream that appends to a string, and can
 * store the result in a file.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/png.h"
#include "engine/storage/files.h"

namespace engine {

std::string EncodePng(const Texture& texture) {
  if (texture.Pixels().empty()) return "";
  const int pitch = texture.Width() * static_cast<int>(sizeof(Pixel));
  // The surface borrows the texture's pixels without copying them, so the texture must outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(texture.Pixels().data()), texture.Width(),
                                         texture.Height(), 32, pitch, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not of bytes.
    return count;
  };
  // The 0 leaves the stream open: it lives on the stack and has no close function.
  return surface && IMG_SavePNG_RW(surface.get(), &sink, 0) == 0 ? bytes : "";
}

bool SavePng(const Texture& texture, const std::filesystem::path& file) {
  const std::string bytes = EncodePng(texture);
  return !bytes.empty() && files::Replace(file, bytes);
}

}  // namespace engine
