/*
 * Converts between pixels, millimetres and world lengths, draws random numbers and packs colours.
 * The length conversions build on the screen's density and the height of the camera's view. The
 * seed lives in a per-run Generator: while that is in use, Rand draws through MS_Rand and stores
 * the advanced seed, so a seed fixes the sequence. Otherwise Rand uses the shared Random, as
 * ExecuteForEachRandomIndex does in either case.
 */
#include "platform/tools/tn_tool.h"

#include <numeric>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "platform/ext/ms_random.h"
#include "platform/native/native_interface.h"

namespace TNCommon {
namespace {

constexpr float kDefaultDpi = 160;
constexpr float kMillimetersPerInch = 25.4f;
constexpr float kNoLength = -1;

struct Generator {
  int seed = 0;
  bool isInUse = false;
};
PerRun<Generator> generator;

bool HasCamera(const Camera* camera) { return Debugger::Assert(camera != nullptr, "Camera is null"); }

float PixelsPerMillimeter() { return TNTool::GetScreenDPI() / kMillimetersPerInch; }

}  // namespace

const DisplayMetrics& TNTool::DisplayMetrics() { return Tarnwick::NativeInterface::DisplayMetrics(); }

float TNTool::GetScreenDPI() {
  if (DisplayMetrics().ydpi > 0) return DisplayMetrics().ydpi;
  Log::Info("This device is not supported. Default DPI Return.");
  return kDefaultDpi;
}

Vec2 TNTool::GetScreenPixelSize() { return engine::Screen::Size(); }

float TNTool::ConvertPixelToMillimeter(const Camera* camera, float pixel) {
  return HasCamera(camera) ? pixel / PixelsPerMillimeter() : kNoLength;
}

float TNTool::ConvertPixelToWorldLength(const Camera* camera, float pixel) {
  // World height of the view per pixel of screen height: a view 10 high on 2000 pixels turns 100
  // pixels into 0.5.
  return HasCamera(camera) ? camera->ViewSize().y / GetScreenPixelSize().y * pixel : kNoLength;
}

float TNTool::ConvertMillimeterToWorldLength(const Camera* camera, float millimeter) {
  return HasCamera(camera) ? ConvertPixelToWorldLength(camera, 1) * PixelsPerMillimeter() * millimeter
                           : kNoLength;
}

float TNTool::GetRateUICanvasPixel(const CanvasScaling* scaler) {
  if (!Debugger::Assert(scaler != nullptr, "TNTool.GetRateUICanvasPixel : canvas scaler value is null"))
    return 1;
  Debugger::Assert(scaler->matchWidthOrHeight == 1,
                   "TNTool.GetRateUICanvasPixel : canvas.matchWidthOrHeight is not 1f.");
  const Vec2 screen = GetScreenPixelSize();
  const Vec2 rate = screen / scaler->referenceResolution;
  // Upright and square screens go by height, wide ones by width. A screen of 1080 by 1920 with a
  // reference of 1080 by 1280 gives 1.5.
  return screen.y >= screen.x ? rate.y : rate.x;
}

bool TNTool::UseSeed() { return generator->isInUse; }
void TNTool::SetUseSeed(bool useSeed) { generator->isInUse = useSeed; }
int TNTool::Seed() { return generator->seed; }
void TNTool::SetSeed(int seed) { *generator = {seed, true}; }

// The generator's state goes in and out through `seed`, so the caller has to keep that variable
// between draws.
int TNTool::MS_Rand(int& seed) {
  Tarnwick::MSRandom random(seed);
  const int value = random.Next();
  seed = static_cast<int>(random.seed);
  return value;
}

int TNTool::Rand(int min, int max) {
  if (!UseSeed()) return max > min ? Random::Shared().Between(min, max - 1) : min;
  Debugger::Assert(max >= min, "TNTool.Rand - Min can not be larger than the Max.");
  // Equal bounds are answered first, because the modulus would be 0; the seed then stays as it is.
  // The span is computed in 64 bits, as it can exceed an int. With 3, 7 and a draw of 10 the
  // result is 3 + 10 % 4 = 5.
  return max == min ? max : static_cast<int>(min + MS_Rand(generator->seed) % (int64_t{max} - min));
}

void TNTool::ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action) {
  Debugger::Assert(endIndex >= beginIndex && beginIndex >= 0,
                   "ExecuteOfEachRandomIndex - Index bigger than zero. Begin index bigger than end index.");
  // endIndex is included, so 2 to 5 makes four indexes. The lower limit of 0 keeps reversed bounds
  // from asking for a negative size.
  std::vector<int> indexes(std::max(0, endIndex - beginIndex + 1));
  std::iota(indexes.begin(), indexes.end(), beginIndex);
  while (!indexes.empty()) {
    const auto pick = indexes.begin() + Random::Shared().Below(static_cast<int>(indexes.size()));
    if (!action(*pick)) return;
    indexes.erase(pick);
  }
}

int TNTool::GetUniqueIndex(int max) {
  int sum = 0;
  // Bytes are added as unsigned, so that the remainder for a positive max cannot turn negative.
  for (const unsigned char byte : Tarnwick::Profile::ADID()) sum += byte;
  return max == 0 ? sum : sum % max;
}

uint32_t TNTool::ColorToUInt(Color32 color) {
  // Alpha is widened first: as an int, a value of 128 or more would be shifted into the sign bit.
  return uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

Color32 TNTool::UIntToColor(uint32_t color) {
  const auto byteAt = [color](int bit) { return static_cast<uint8_t>(color >> bit); };
  return {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
}

}  // namespace TNCommon
