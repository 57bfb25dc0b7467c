#pragma once

#include "engine/prelude.h"
#include "services/plugin/native_plugin.h"

// The listener that the plugin calls back. It hands each answer to its handler on the main thread, and drops
// one for which it has none.
class NativeInterfaceManager final : public NativeInterfaceListener {
 public:
  using TextHandler = std::function<void(const std::string&)>;

  struct Handlers {
    TextHandler onAlertButtonClicked;
    Action onAlertButtonCanceled;
    std::function<void(bool)> onShareClosed;
    TextHandler onTakePhotoSucceeded;
    Action onTakePhotoCanceled;
    TextHandler onSelectAlbumSucceeded;
    Action onSelectAlbumCanceled;
    std::function<void(int)> onPermissionGranted;
  };

  // Becomes the plugin's one listener.
  static void Listen(Handlers handlers);

  explicit NativeInterfaceManager(Handlers handlers) : handlers(std::move(handlers)) {}

  void alertButtonClicked(const std::string& button) override;
  void alertButtonCanceled() override;
  void showShareClosed(bool isCanceled) override;
  void takePhotoSucceeded(const std::string& filePath) override;
  void takePhotoCanceled() override;
  void selectAlbumSucceeded(const std::string& filePath) override;
  void selectAlbumCanceled() override;
  void OnPermissionGranted(int granted) override;

 private:
  Handlers handlers;
};
