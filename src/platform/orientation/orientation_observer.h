#pragma once

#include "engine/prelude.h"
#include "platform/orientation/device_screen.h"

// Follows the screen between portrait and landscape, obeying the device's rotation lock. It announces a
// change once the screen has really turned: by its event, and by "OnOrientationChanged" to the screens.
class OrientationObserver final : public Component {
 public:
  static inline Event<ScreenOrientation> onChange;

  const ClassTable& Class() const override;

  // Either landscape reads as LandscapeLeft.
  static ScreenOrientation Orientation();
  static bool IsPortrate();
  // The device's own lock wins over an unlock.
  static void OrientationLock(bool isLock);
  static void UpdateCamResolution(ScreenOrientation ori);

  void setOrientation(ScreenOrientation ori);
  void UpdateAndroidScreenLock();

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool /*isPaused*/) override { UpdateAndroidScreenLock(); }
  static Routine checkOrientationComplete(ScreenOrientation ori);
};
