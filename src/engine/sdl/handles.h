#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

// Owns something of SDL's, which `Free` gives back.
template <class T, void (*Free)(T*)>
using SdlHandle = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

// SDL's loaders are given the bytes that the engine has read whole, as it reads every file, so that a pipe
// or a device in the place of a resource holds nothing up. A font or music reads as it goes, and must not
// outlive its bytes.
inline SDL_RWops* FromBytes(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace engine
