#pragma once

#include "engine/prelude.h"

enum class ScreenOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation
};

// How the device holds its screen, and what the game has asked of it. A desktop window is landscape whatever
// is asked, and has no covered margins.
struct DeviceScreen {
  static DeviceScreen& Shared();

  bool IsPortrait() const;

  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  ScreenOrientation requestedOrientation = ScreenOrientation::LandscapeLeft;
  bool allowsAutoRotation = true;
  // The pixels that are covered at the left and at the bottom.
  Vec2 safeAreaInset{0};
};
