#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

struct WindowOptions {
  std::string title;
  int width = 1280, height = 720;
  // Whether the game's request for the full screen is honoured.
  bool allowsFullScreen = false;
  // Draws without a display, for screenshots.
  bool isOffscreen = false;
};

// The game's window: it feeds Input and Screen, pauses the game while it is minimised, and shows the draw
// list. It must end before the Engine does. Throws std::runtime_error when there is no display.
class Window {
 public:
  explicit Window(const WindowOptions& options);
  ~Window();

  // Reads the sprite's page of the art on a thread of its own, since that takes a moment; the icon changes
  // at a later HandleEvents.
  void SetIcon(std::string_view sprite);

  // Sleeps until an event is there or the time has passed; tells whether there is one.
  static bool WaitForEvent(double seconds);
  void HandleEvents();
  bool IsMinimised() const;

  // Draws the game, unless the picture would be the same as the last one; tells whether it drew.
  bool Present();
  // For a picture that stands still: gives back the textures that it does without.
  void Rest();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace engine
