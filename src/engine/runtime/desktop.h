#pragma once

#include <functional>
#include <string>

namespace engine {

// What the desktop around the window can tell and do.
class Desktop {
 public:
  using Refusal = std::function<void()>;
  using UrlOpener = std::function<void(const std::string& url, Refusal onRefused)>;

  // From the environment, as "pt_BR"; empty when it names none.
  static std::string LocaleName();

  // Whether the game runs in a window. A headless run must leave the desktop alone.
  static bool HasWindow();
  // Hands the address to the desktop's browser, without a shell; false without a window. Where the desktop
  // cannot show it, as on a machine without a browser, `onRefused` runs on the main thread, at once or
  // when the opener has ended.
  static bool OpenUrl(const std::string& url, Refusal onRefused = nullptr);
  // The desktop's own opener, xdg-open, which ends with a failure status where it finds no browser.
  static void OpenInBrowser(const std::string& url, Refusal onRefused);

  // For the back end, and for a test that plays a desktop.
  static void SetUrlOpener(UrlOpener opener);
};

}  // namespace engine
