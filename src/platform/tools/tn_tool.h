#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"
#include "platform/tools/outline_tools.h"

struct DisplayMetrics;

namespace engine {
class MeshRenderer;
}

namespace TNCommon {

using Color32 = engine::Pixel;

// How a canvas scales with the screen: to the width (match 0), the height (1) or in between.
struct CanvasScaling {
  Vec2 referenceResolution{1};
  float matchWidthOrHeight = 1;
};

// The tool box: physical units, a seeded generator, textures and colours.
class TNTool : public OutlineTools {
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

  static std::shared_ptr<engine::Texture> CreateDummyTexture(int width, int height, Color color);
  // Shows the texture in the view's lower left corner, in its own proportions, at that share of the height.
  static engine::MeshRenderer& MakeGUITexture(engine::TexturePtr texture, float screenScaleHeight);
  // Fills the target with a grid of the textures, row by row from the top.
  static void MergeTexture2D(engine::Texture* target, const std::vector<engine::TexturePtr>& textures,
                             int xCount, int yCount);
  static void ConvertToNonTransparent(engine::Texture* texture);

  // As 0xAARRGGBB.
  static uint32_t ColorToUInt(Color32 color);
  static Color32 UIntToColor(uint32_t color);
};

}  // namespace TNCommon
