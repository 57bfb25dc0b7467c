#pragma once

#include "engine/prelude.h"
#include "services/plugin/native_plugin.h"

// The plugin on a desktop. Alerts and share sheets are faces in the window, what is shared goes to a file,
// the album is the one picture album.png in the data folder, and there is no camera.
class LocalPlugin final : public NativePlugin, public Tracked {
 public:
  static constexpr const char* kAlbumFile = "album.png";
  static constexpr const char* kPictureFolder = "pictures";

  bool init() override { return canStart; }
  void setListener(std::shared_ptr<NativeInterfaceListener> value) override { listener = std::move(value); }
  void SetMemoryListener(std::shared_ptr<MemoryListener> value) override {
    memoryListener = std::move(value);
  }

  Vec2 GetDeviceSize() const override;
  int GetBannerHeightInPixel(AdSize size) const override;
  int64_t getPSS() const override;
  bool isRotationLock() const override { return isRotationLocked; }
  int GetMediaVolume() const override { return mediaVolume; }
  void SetMediaVolume(int volume) override { mediaVolume = std::clamp(volume, 0, kMaxVolume); }

  bool CanOpenURL(const std::string& url) const override;
  void OpenURL(const std::string& url) override;
  void OpenStore(const std::string& appId) override;

  void showAlert(const std::string& title, const std::string& message, const std::string& positive,
                 const std::string& negative) override;
  void showShare(const std::string& title, const std::string& message) override;
  void takePhoto(int width, int height, const std::string& fileName) override;
  void selectAlbum(int width, int height, const std::string& fileName) override;
  void makePlusOneButton(const std::string& url, int annotation, int size, int x, int y) override;
  void removePlusOneButton() override {}

  int HasPermission(const std::string& permission) const override;
  void grantPermission(const std::string& permission) override;

  // Tells the memory listener that the system is short of memory.
  void TrimMemory(int level);

  bool canStart = true;
  bool isRotationLocked = false;
  // One that is not listed is granted, and one that must be requested is granted when it is.
  std::map<std::string, int> permissions;

 private:
  static constexpr int kMaxVolume = 15;

  // At the next frame, to whichever listener is set by then.
  void Tell(std::function<void(NativeInterfaceListener&)> answer);

  std::shared_ptr<NativeInterfaceListener> listener;
  std::shared_ptr<MemoryListener> memoryListener;
  int mediaVolume = kMaxVolume;
};
