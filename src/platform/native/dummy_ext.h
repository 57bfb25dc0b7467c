/*
 * Answers the bridge's calls without a plugin and keeps no state. Queries return constants, except
 * the screen's DPI, which comes from Device, as does the opening of web pages. Requests do nothing
 * or log an error, and of those that take a callback only ChoosePhotoAlbum answers it.
 */
#pragma once

#include "platform/core/platform.h"
#include "platform/native/android_ext.h"
#include "services/device/device.h"
#include "services/services.h"

namespace Tarnwick::Native {

// The bridge with fixed answers, which takes the place of AndroidExt in a build without the plugin.
class DummyExt {
 public:
  using BoolCallback = AndroidExt::BoolCallback;
  using PathCallback = AndroidExt::PathCallback;
  using Text = const std::string&;

  static std::string GetCurrentLocaleID() { return "KR"; }
  static std::string GetBundleVersion() { return "1.0"; }
  static std::string GetBundleIdentifier() { return "com.tarnwick.platform"; }
  // Both ids give the marker for a missing id, so a caller that compares with kNoAdvertiserId
  // takes its own fallback.
  static std::string VendorIdentifier() { return AndroidExt::kNoAdvertiserId; }
  static std::string AdvertiserIdentifier() { return AndroidExt::kNoAdvertiserId; }
  // Both sizes are zero, so a caller must not divide by them.
  static Vec2 GetContentSize() { return {0, 0}; }
  static Vec2 GetDeviceSize() { return {0, 0}; }
  static float GetScreenDPI() { return Services::Get<Device>().Metrics().ydpi; }
  static int GetBannerHeightInPixel(AdSize) { return 60; }
  static int64_t GetUsedMemoryByMegabytes() { return 0; }
  static bool CanOpenURL(Text) { return true; }
  static bool HasCamera() { return true; }
  // NativeInterface documents 2 as granted and 1 as to be requested, so 0 reads as refused.
  static int HasPermission(Text) { return 0; }
  static bool IsMusicPlaying() { return false; }
  static bool IsCloudAvailable() { return false; }
  static bool SaveUserDataToCloud() { return false; }
  static bool LoadUserDataFromCloud() { return false; }

  static void ShowWebPage(Text url) { Services::Get<Device>().OpenUrl(url); }
  // The callback is dropped, so code that waits for the alert's answer does not go on.
  static void SystemAlert(Text, Text, Text, const std::optional<std::string>&, BoolCallback) {
    Log::Error("DummyExt.SystemAlert Fail : Not Impl.");
  }
  static void ChoosePhotoAlbum(PathCallback callback) {
    Log::Error("ChoosePhotoAlbum is not implemented here");
    // The empty path tells the caller that no picture was chosen.
    Platform::SafeCallback(callback, "");
  }

  static void OpenURL(Text) {}
  static void OpenStore(Text) {}
  static void OpenReviewPage(Text) {}
  // From here on the requests are silent: no log, and no call of the callback.
  static void ShowAlert(Text, Text, Text, BoolCallback) {}
  static void ShowAlert(Text, Text, Text, Text, BoolCallback) {}
  static void ShowShare(Text, Text) {}
  static void ShowShare(Text, Text, BoolCallback) {}
  static void ShowShare(Text, Text, const engine::Texture&, BoolCallback) {}
  static void TakePhoto(int, int, Text, PathCallback) {}
  static void SelectAlbum(int, int, Text, PathCallback) {}
  static void GrantPermission(Text, std::function<void(int)>) {}
  static void InitWebReloadManager() {}
};

}  // namespace Tarnwick::Native
