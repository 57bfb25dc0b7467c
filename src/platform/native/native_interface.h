#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"
#include "services/device/device.h"
#include "services/plugin/ad_size.h"

namespace Tarnwick {

// The game's one way to the device. It sets a recover point before each native screen, and keeps the
// answers that cannot change during a run. Callbacks come later, on the main thread.
class NativeInterface {
 public:
  using BoolCallback = std::function<void(bool)>;
  using PathCallback = std::function<void(std::string)>;

  // The locale's country.
  static std::string GetCurrentLocaleID();
  static std::string GetBundleVersion();
  static std::string GetBundleIdentifier();
  // The id that stays the same for this installation.
  static std::string StaticAdvertiserIdentifier();
  static std::string AdvertiserIdentifier();

  static bool IsMusicPlaying() { return false; }
  static bool IsCloudAvailable() { return false; }
  static bool HasCamera();
  static float GetUsedMemoryByMegabytes();

  static Vec2 GetContentSize();
  static Vec2 GetDeviceSize();
  static const ::DisplayMetrics& DisplayMetrics();
  static float ScreenDPI();
  static float GetScreenDPI();
  static bool IsTablet();
  static int GetBannerHeightInPixel(AdSize adSize);

  static bool CanOpenURL(const std::string& url);
  static void OpenURL(const std::string& url);
  static void OpenReviewPage(const std::string& appid);
  static void OpenStore(const std::string& appid);
  static void ShowWebPage(const std::string& url);
  static void InitWebReloadManager();

  // An alert answers true for its positive button alone. While one is open, others are ignored.
  static void SystemAlert(const std::string& title, const std::string& message,
                          const std::string& positiveButton, const std::optional<std::string>& negativeButton,
                          BoolCallback callback);
  static void ShowAlert(const std::string& title, const std::string& message,
                        const std::string& positiveButton, BoolCallback callback);
  static void ShowAlert(const std::string& title, const std::string& message,
                        const std::string& positiveButton, const std::string& negativeButton,
                        BoolCallback callback);

  // A share answers whether it was cancelled.
  static void ShowShare(const std::string& title, const std::string& message);
  static void ShowShare(const std::string& title, const std::string& message, BoolCallback callback);
  static void ShowShare(const std::string& title, const std::string& message, const engine::Texture& texture,
                        BoolCallback callback);

  static void ChoosePhotoAlbum(const PathCallback& callback);
  static void TakePhoto(int width, int height, const std::string& fileName, PathCallback callback);
  static void SelectAlbum(int width, int height, const std::string& fileName, PathCallback callback);

  // 2 is granted, 1 must be requested, and anything else is refused.
  static int HasPermission(const std::string& permission);
  static void GrantPermission(const std::string& permission, std::function<void(int)> callback);
};

}  // namespace Tarnwick
