#pragma once

#include <functional>
#include <string>

namespace engine {

// What the desktop around the window can tell and do.
class Desktop {
 public:
  // From the environment, as "pt_BR"; empty when it names none.
  static std::string LocaleName();

  // Whether the game runs in a window. A headless run must leave the desktop alone.
  static bool HasWindow();
  // Hands the address to the desktop's browser, without a shell. False without a window, or on failure.
  static bool OpenUrl(const std::string& url);

  // For the back end.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

}  // namespace engine
