// The calls of AndroidExt that the plugin answers later.

#include "engine/render/png.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/android_ext.h"
#include "platform/native/native_interface_manager.h"
#include "services/device/device.h"
#include "services/owner_file.h"
#include "services/services.h"
#include "services/settings.h"

namespace Tarnwick::Native {
namespace {

// The picture share needs this permission first, because it writes the picture to a file before
// handing it over.
constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kSharedPicture = "shot.png";

// Each slot holds one callback, so a second share, photo, album or permission request replaces the
// one still waiting. Only ShowAlert turns a second request away.
struct Pending {
  AndroidExt::BoolCallback _alertCallback, _showShareCallback;
  AndroidExt::PathCallback _takePhotoCallback, _selectAlbumCallback;
  std::function<void(int)> _permissionGrantedCallback;
  // The plugin reports a click by the button's label, so the label is kept to tell the positive
  // button from the negative one.
  std::string _positiveButton;
};
PerRun<Pending> pending;

NativePlugin& Plugin() { return Services::Get<NativePlugin>(); }

// The alert counts as open until its callback has returned, or failed.
void AnswerAlert(bool isPositive) {
  // This runs even if the callback throws. Until then the slot stays filled, so a ShowAlert made
  // from inside the callback is ignored.
  const OnScopeExit clear([] { pending->_alertCallback = nullptr; });
  if (pending->_alertCallback) pending->_alertCallback(isPositive);
}

// With "OK" as the positive label, a click on "OK" answers true and one on "Later" answers false.
// Two buttons with the same label would both answer true.
void OnAlertButtonClicked(const std::string& button) {
  Log::Info("alertButtonClickedEvent: {}", button);
  AnswerAlert(button == pending->_positiveButton);
}

// Closing the alert without a button gives the same answer as the negative button.
void OnAlertCanceled() {
  Log::Info("alertCanceledEvent");
  AnswerAlert(false);
}

void OnShareClosed(bool isCanceled) {
  Log::Info("shareClosedEvent");
  CallOnce(pending->_showShareCallback, isCanceled);
}

void OnPhotoTaken(const std::string& path) {
  Log::Info("takePhotoSucceededEvent: {}", path);
  CallOnce(pending->_takePhotoCallback, path);
}

void OnAlbumSelected(const std::string& path) {
  Log::Info("selectAlbumSucceededEvent: {}", path);
  CallOnce(pending->_selectAlbumCallback, path);
}

void OnPermissionAnswered(int code) {
  Debugger::Log(fmt::format("AndroidExt.PermissionRequestCallback : permissionGranted - {}", code));
  CallOnce(pending->_permissionGrantedCallback, code);
}

void SharePicture(const std::string& title, const std::string& message, const engine::Texture& texture) {
  const auto file = Settings::Current().dataDir / kSharedPicture;
  const std::string png = engine::EncodePng(texture);
  const bool isStored = !png.empty() && StoreDataFile(file, png);
  // If the picture could not be encoded or written, the path is left empty and the request is
  // still made. No share callback travels with it.
  Services::Get<Device>().SharePicture({title, title, message, isStored ? file.string() : ""});
}

}  // namespace

void AndroidExt::ShowAlert(const std::string& title, const std::string& message,
                           const std::string& positiveButton, const std::string& negativeButton,
                           BoolCallback callback) {
  // A filled _alertCallback is what marks an alert as open. That is why a null callback is stored
  // below as a lambda that does nothing: left null, it would let a second alert through.
  if (pending->_alertCallback) return Log::Info("alertCallBack is not null!! 2nd call is ignored..");
  // The listener is set before the alert is shown, so that the answer has somewhere to arrive.
  NativeInterfaceManager::Listen(
      {.onAlertButtonClicked = OnAlertButtonClicked, .onAlertButtonCanceled = OnAlertCanceled});
  Plugin().showAlert(title, message, positiveButton, negativeButton);
  // Only now, so that an alert which failed to show does not keep the later ones out.
  pending->_alertCallback = callback ? std::move(callback) : [](bool) {};
  pending->_positiveButton = positiveButton;
}

void AndroidExt::ShowAlert(const std::string& title, const std::string& message,
                           const std::string& positiveButton, BoolCallback callback) {
  ShowAlert(title, message, positiveButton, "", std::move(callback));
}

// It goes through ShowAlert and so shares its single slot: an open alert of either kind keeps out
// the other. A missing negative label is passed on as an empty one.
void AndroidExt::SystemAlert(const std::string& title, const std::string& message,
                             const std::string& positiveButton,
                             const std::optional<std::string>& negativeButton, BoolCallback callback) {
  ShowAlert(title, message, positiveButton, negativeButton.value_or(""), std::move(callback));
}

void AndroidExt::ShowShare(const std::string& title, const std::string& message) {
  Plugin().showShare(title, message);
}

void AndroidExt::ShowShare(const std::string& title, const std::string& message, BoolCallback callback) {
  // Callback and listener are both in place before the share opens, so no answer can come ahead of
  // them.
  pending->_showShareCallback = std::move(callback);
  NativeInterfaceManager::Listen({.onShareClosed = OnShareClosed});
  ShowShare(title, message);
}

// The permission decides the path. If it is granted, the picture is shared; if it has to be
// requested, the same lambda waits for the answer; otherwise the text is shared alone, with the
// callback.
void AndroidExt::ShowShare(const std::string& title, const std::string& message,
                           const engine::Texture& texture, BoolCallback callback) {
  Debugger::Log(fmt::format("AndroidExt.HasImageSharePermission : permissionKey - {}", kStoragePermission));
  // The lambda captures by value because the permission answer may come after this method has
  // returned, when its reference parameters are gone. Whatever is not a grant leads to the text
  // share, so it never asks twice.
  const auto share = [=, callback = std::move(callback)](int permission) {
    if (permission == NativePlugin::kPermissionGranted) return SharePicture(title, message, texture);
    ShowShare(title, message, callback);
  };
  const int permission = HasPermission(kStoragePermission);
  if (permission == NativePlugin::kPermissionToRequest) return GrantPermission(kStoragePermission, share);
  share(permission);
}

// A cancelled photo is only logged. The callback is not called, so a caller must not rely on
// hearing back.
void AndroidExt::TakePhoto(int width, int height, const std::string& fileName, PathCallback callback) {
  pending->_takePhotoCallback = std::move(callback);
  NativeInterfaceManager::Listen({.onTakePhotoSucceeded = OnPhotoTaken,
                                  .onTakePhotoCanceled = [] { Log::Info("takePhotoCanceledEvent: "); }});
  Plugin().takePhoto(width, height, fileName);
}

// It works like TakePhoto but has a slot of its own, so a waiting photo callback is left alone.
void AndroidExt::SelectAlbum(int width, int height, const std::string& fileName, PathCallback callback) {
  pending->_selectAlbumCallback = std::move(callback);
  NativeInterfaceManager::Listen({.onSelectAlbumSucceeded = OnAlbumSelected,
                                  .onSelectAlbumCanceled = [] { Log::Info("selectAlbumCanceledEvent: "); }});
  Plugin().selectAlbum(width, height, fileName);
}

// The picture share asks through here too, and so uses the same slot as a direct caller.
void AndroidExt::GrantPermission(const std::string& permission, std::function<void(int)> callback) {
  Debugger::Log("AndroidExt.GrantPermission : " + permission);
  pending->_permissionGrantedCallback = std::move(callback);
  NativeInterfaceManager::Listen({.onPermissionGranted = OnPermissionAnswered});
  Plugin().grantPermission(permission);
}

int AndroidExt::HasPermission(const std::string& permission) {
  Debugger::Log("AndroidExt.HasPermission: " + permission);
  return Plugin().HasPermission(permission);
}

}  // namespace Tarnwick::Native
