#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"
#include "services/plugin/ad_size.h"

namespace Tarnwick::Native {

// The bridge behind NativeInterface. It reaches the device and the plugin, keeps the one pending callback of
// each kind, and turns the plugin's answers into those callbacks.
class AndroidExt {
 public:
  using BoolCallback = std::function<void(bool)>;
  using PathCallback = std::function<void(std::string)>;

  // What stands for an advertising id that the device does not give.
  static constexpr const char* kNoAdvertiserId = "empty";

  static std::string GetCurrentLocaleID();
  static std::string AdvertiserIdentifier();
  static std::string GetBundleVersion();
  static std::string GetBundleIdentifier();
  static Vec2 GetContentSize();
  static Vec2 GetDeviceSize();
  static bool HasCamera();
  static bool HasSystemFeature(const std::string& feature);
  static int GetBannerHeightInPixel(AdSize adSize);
  static int64_t GetUsedMemoryByMegabytes();
  static int GetMediaVolume();
  static void SetMediaVolume(int volume);
  static void MakePlusOneButton(const std::string& url, int annotation, int size, int x, int y);
  static void RemovePlusOneButton();

  static bool CanOpenURL(const std::string& url);
  static void OpenURL(const std::string& url);
  static void OpenStore(const std::string& appid);
  static void OpenReviewPage(const std::string& appid) { OpenStore(appid); }

  // What this platform does not offer.
  static bool IsMusicPlaying() { return false; }
  static bool IsCloudAvailable() { return false; }
  static bool SaveUserDataToCloud() { return false; }
  static bool LoadUserDataFromCloud() { return false; }
  static void ShowWebPage(const std::string& url);
  static void ChoosePhotoAlbum(const PathCallback& callback);
  static void InitWebReloadManager();

  // These are answered through the listener (android_ext_requests.cpp).
  static void ShowAlert(const std::string& title, const std::string& message,
                        const std::string& positiveButton, const std::string& negativeButton,
                        BoolCallback callback);
  static void ShowAlert(const std::string& title, const std::string& message,
                        const std::string& positiveButton, BoolCallback callback);
  static void SystemAlert(const std::string& title, const std::string& message,
                          const std::string& positiveButton, const std::optional<std::string>& negativeButton,
                          BoolCallback callback);
  static void ShowShare(const std::string& title, const std::string& message);
  static void ShowShare(const std::string& title, const std::string& message, BoolCallback callback);
  // The callback is called only where the picture cannot be stored and the text is shared alone.
  static void ShowShare(const std::string& title, const std::string& message, const engine::Texture& texture,
                        BoolCallback callback);
  static void TakePhoto(int width, int height, const std::string& fileName, PathCallback callback);
  static void SelectAlbum(int width, int height, const std::string& fileName, PathCallback callback);
  static void GrantPermission(const std::string& permission, std::function<void(int)> callback);
  static int HasPermission(const std::string& permission);
};

}  // namespace Tarnwick::Native
