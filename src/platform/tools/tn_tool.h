#pragma once

#include "engine/prelude.h"

struct DisplayMetrics;

namespace TNCommon {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

// How a canvas scales with the screen: to the width (match 0), the height (1) or in between.
struct CanvasScaling {
  Vec2 referenceResolution{1};
  float matchWidthOrHeight = 1;
};

// The tool box: physical units, a seeded generator, textures and colours.
class TNTool {
 public:
  static const ::DisplayMetrics& DisplayMetrics();
  static float GetScreenDPI();
  static Vec2 GetScreenPixelSize();
  // Without a camera these three give -1, after a failed assertion.
  static float ConvertPixelToMillimeter(const Camera* camera, float pixel);
  static float ConvertMillimeterToWorldLength(const Camera* camera, float millimeter);
  static float ConvertPixelToWorldLength(const Camera* camera, float pixel);
  static float GetRateUICanvasPixel(const CanvasScaling* scaler);

  static bool UseSeed();
  static void SetUseSeed(bool useSeed);
  static int Seed();
  // Also turns UseSeed on.
  static void SetSeed(int seed);
  // From min up to, but without, max.
  static int Rand(int min, int max);
  static int MS_Rand(int& seed);
  // Visits beginIndex to endIndex in random order, until the action answers false.
  static void ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action);
  // A bucket below max that is stable for this device.
  static int GetUniqueIndex(int max);

  // As 0xAARRGGBB.
  static uint32_t ColorToUInt(Color32 color);
  static Color32 UIntToColor(uint32_t color);
};

}  // namespace TNCommon
