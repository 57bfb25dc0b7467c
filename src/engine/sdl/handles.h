#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

// Owns something of SDL's, which `Free` gives back.
template <class T, void (*Free)(T*)>
using SdlHandle = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

}  // namespace engine
