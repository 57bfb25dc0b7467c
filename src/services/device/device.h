#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/math.h"

struct DisplayMetrics {
  // Pixels for each density-independent pixel, of which an inch has 160.
  float density = 0;
  int densityDpi = 0;
  int heightPixels = 0;
  int widthPixels = 0;
  float scaledDensity = 0;
  float xdpi = 0;
  float ydpi = 0;
};

struct PictureShare {
  std::string subject, title, text;
  // Empty when there is no file to attach.
  std::string file;
};

// What the operating system tells the game and does for it.
class Device {
 public:
  // An address that starts like this names one of the game's own pages, as in "page:privacy".
  static constexpr std::string_view kPageScheme = "page:";

  virtual ~Device() = default;

  // Of the locale, as "BR" and "pt". The country may be empty.
  virtual std::string Country() const = 0;
  virtual std::string Language() const = 0;
  virtual std::string PackageName() const = 0;
  virtual std::string VersionName() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::optional<std::string> AdvertisingId() const = 0;
  // A random id in the 36-character form.
  virtual std::string NewGuid() = 0;

  virtual DisplayMetrics Metrics() const = 0;
  // In pixels.
  virtual engine::Vec2 ContentSize() const = 0;
  virtual int SystemMemoryMegabytes() const = 0;
  virtual int CameraCount() const = 0;
  virtual bool HasSystemFeature(std::string_view feature) const = 0;
  virtual bool IsOnline() const = 0;

  // Only http, https and the game's own pages can be opened; anything else is logged and refused.
  virtual bool CanOpenUrl(std::string_view url) const = 0;
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void SharePicture(const PictureShare& share) = 0;

  // Raised when an address could not be shown, as where no browser is set up: with where the player
  // finds it instead, the file of one of the game's own pages or the web address.
  engine::Event<const std::string&> OnUrlRefused;
};
