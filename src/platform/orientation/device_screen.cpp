/*
 * Keeps the run's one shared screen state and derives portrait from it.
 */
#include "platform/orientation/device_screen.h"

DeviceScreen& DeviceScreen::Shared() {
  static PerRun<DeviceScreen> screen;
  return *screen;
}

bool DeviceScreen::IsPortrait() const {
  // Auto-rotation counts as portrait only while rotating is not allowed. Further down, Unknown
  // counts as portrait too.
  if (orientation == ScreenOrientation::AutoRotation) return !allowsAutoRotation;
  return orientation != ScreenOrientation::LandscapeLeft && orientation != ScreenOrientation::LandscapeRight;
}
