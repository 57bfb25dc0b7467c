#pragma once

#include "platform/native/native_interface.h"

// The display's measures one by one, as they were when they were first asked for.
class DisplayMetricsAndroid {
 public:
  static float Density() { return Metrics().density; }
  static int DensityDPI() { return Metrics().densityDpi; }
  static int HeightPixels() { return Metrics().heightPixels; }
  static int WidthPixels() { return Metrics().widthPixels; }
  static float ScaledDensity() { return Metrics().scaledDensity; }
  static float XDPI() { return Metrics().xdpi; }
  static float YDPI() { return Metrics().ydpi; }

 private:
  static const DisplayMetrics& Metrics() { return Tarnwick::NativeInterface::DisplayMetrics(); }
};
