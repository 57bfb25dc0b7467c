#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "services/plugin/ad_size.h"

// Hears the plugin's answers, which may come on any thread.
class NativeInterfaceListener {
 public:
  virtual ~NativeInterfaceListener() = default;

  virtual void alertButtonClicked(const std::string& button) = 0;
  virtual void alertButtonCanceled() = 0;
  virtual void showShareClosed(bool isCanceled) = 0;
  virtual void takePhotoSucceeded(const std::string& filePath) = 0;
  virtual void takePhotoCanceled() = 0;
  virtual void selectAlbumSucceeded(const std::string& filePath) = 0;
  virtual void selectAlbumCanceled() = 0;
  virtual void OnPermissionGranted(int granted) = 0;
};

class MemoryListener {
 public:
  virtual ~MemoryListener() = default;

  virtual void onTrimMemory(int level, const std::string& pss) = 0;
};

// The maker's native plugin: alerts, share sheets, pictures, permissions and a few measures of the device.
class NativePlugin {
 public:
  static constexpr int kPermissionRefused = 0, kPermissionToRequest = 1, kPermissionGranted = 2;

  virtual ~NativePlugin() = default;

  virtual bool init() = 0;
  // There is one listener of each kind; a new one replaces the last.
  virtual void setListener(std::shared_ptr<NativeInterfaceListener> listener) = 0;
  virtual void SetMemoryListener(std::shared_ptr<MemoryListener> listener) = 0;

  // In pixels.
  virtual engine::Vec2 GetDeviceSize() const = 0;
  virtual int GetBannerHeightInPixel(AdSize size) const = 0;
  // The memory in use, in megabytes.
  virtual int64_t getPSS() const = 0;
  virtual bool isRotationLock() const = 0;
  virtual int GetMediaVolume() const = 0;
  virtual void SetMediaVolume(int volume) = 0;

  virtual bool CanOpenURL(const std::string& url) const = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual void OpenStore(const std::string& appId) = 0;

  // An empty negative text makes an alert with one button. Throws when the alert cannot be shown.
  virtual void showAlert(const std::string& title, const std::string& message, const std::string& positive,
                         const std::string& negative) = 0;
  virtual void showShare(const std::string& title, const std::string& message) = 0;
  // The file name must be a bare name.
  virtual void takePhoto(int width, int height, const std::string& fileName) = 0;
  virtual void selectAlbum(int width, int height, const std::string& fileName) = 0;
  virtual void makePlusOneButton(const std::string& url, int annotation, int size, int x, int y) = 0;
  virtual void removePlusOneButton() = 0;

  virtual int HasPermission(const std::string& permission) const = 0;
  virtual void grantPermission(const std::string& permission) = 0;
};
