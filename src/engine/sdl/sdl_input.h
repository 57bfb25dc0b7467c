#pragma once

#include <SDL.h>

namespace engine {

// Hands a mouse, finger, key or text event to the engine's Input; any other is ignored.
void PushInput(const SDL_Event& event);

}  // namespace engine
