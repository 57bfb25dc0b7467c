/*
 * Passes the game's requests on to the bridge and adds what the bridge does not do. Calls that
 * lead out to alerts, shares, photos or web pages first set a recover point. The locale and the
 * display metrics are kept in the run's state after the first ask, and the installation's id is
 * kept in Prefs. Callbacks are handed through to the bridge, which holds them until the plugin
 * answers.
 */
#include "platform/native/native_interface.h"

#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/android_ext.h"
#include "services/services.h"

namespace Tarnwick {
namespace {

using Bridge = Native::AndroidExt;

// The Prefs key of the installation's id. With another key, existing installations would no longer
// find theirs and would store a new one.
constexpr const char* kDeviceIdKey = "DeviceUniqueId";
// The screen diagonal, in inches, from which a device counts as a tablet.
constexpr float kTabletInches = 6;

struct State {
  // Empty means not known yet, so an empty answer from the bridge is not kept and the next call
  // asks again.
  std::string _currentLocaleID;
  std::optional<DisplayMetrics> displayMetrics;
};
PerRun<State> state;

}  // namespace

std::string NativeInterface::GetCurrentLocaleID() {
  if (state->_currentLocaleID.empty()) state->_currentLocaleID = Bridge::GetCurrentLocaleID();
  return state->_currentLocaleID;
}

std::string NativeInterface::GetBundleVersion() { return Bridge::GetBundleVersion(); }
std::string NativeInterface::GetBundleIdentifier() { return Bridge::GetBundleIdentifier(); }

// The stored id is looked up first and wins, so a later change of the advertising id does not
// alter it. Only the first call on an installation asks the bridge.
std::string NativeInterface::StaticAdvertiserIdentifier() {
  if (std::optional<std::string> stored = Prefs::FindString(kDeviceIdKey)) return *stored;
  std::string id = Bridge::AdvertiserIdentifier();
  // The suffix tells an id made here from one that the device gave.
  if (id == Bridge::kNoAdvertiserId) id = Services::Get<Device>().NewGuid() + "_GUID";
  Prefs::SetString(kDeviceIdKey, id);
  // Written out at once, because a generated id that was lost could not be made again and the next
  // run would get a different one.
  Prefs::Flush();
  return id;
}

// Unlike the static id, this one asks the bridge on each call and stores nothing. Without an
// advertising id, the profile's UUID takes its place.
std::string NativeInterface::AdvertiserIdentifier() {
  const std::string id = Bridge::AdvertiserIdentifier();
  return id == Bridge::kNoAdvertiserId ? Profile::UUID() : id;
}

bool NativeInterface::HasCamera() { return Bridge::HasCamera(); }
float NativeInterface::GetUsedMemoryByMegabytes() {
  return static_cast<float>(Bridge::GetUsedMemoryByMegabytes());
}
Vec2 NativeInterface::GetContentSize() { return Bridge::GetContentSize(); }
Vec2 NativeInterface::GetDeviceSize() { return Bridge::GetDeviceSize(); }

// Device is asked once, and the reference points to the kept copy. Later calls, including those
// through DisplayMetricsAndroid, see the first figures even if the display has changed since.
const DisplayMetrics& NativeInterface::DisplayMetrics() {
  if (!state->displayMetrics) state->displayMetrics = Services::Get<Device>().Metrics();
  return *state->displayMetrics;
}

float NativeInterface::ScreenDPI() { return GetScreenDPI(); }
// The vertical density stands for the whole screen.
float NativeInterface::GetScreenDPI() { return DisplayMetrics().ydpi; }

// Pixels are divided by the density of their own axis, and the diagonal is compared. 1280x800 at
// 160 dpi is 8 by 5 inches, about 9.4, so a tablet; 1920x1080 at 480 dpi is 4 by 2.25, about 4.6,
// so not.
bool NativeInterface::IsTablet() {
  const auto& metrics = DisplayMetrics();
  const Vec2 inches = Vec2(metrics.widthPixels, metrics.heightPixels) / Vec2(metrics.xdpi, metrics.ydpi);
  return glm::length(inches) >= kTabletInches;
}

int NativeInterface::GetBannerHeightInPixel(AdSize adSize) {
  const int height = Bridge::GetBannerHeightInPixel(adSize);
  // The text is for the log alone; a banner of 320 by 50 appears as "320x50".
  const std::string size =
      adSize == AdSize::SmartBanner() ? "SmartBanner" : fmt::format("{}x{}", adSize.width, adSize.height);
  Debugger::Log(fmt::format("NativeInterface.GetBannerHeightInPixel : {} => {}", size, height));
  return height;
}

bool NativeInterface::CanOpenURL(const std::string& url) { return Bridge::CanOpenURL(url); }

void NativeInterface::OpenURL(const std::string& url) {
  // The recover point comes first because the next call can take the user out of the game.
  Platform::SetRecoverPoint("openurl");
  Bridge::OpenURL(url);
}

void NativeInterface::OpenReviewPage(const std::string& appid) {
  Platform::SetRecoverPoint("openReviewPage");
  Bridge::OpenReviewPage(appid);
}

void NativeInterface::OpenStore(const std::string& appid) { Bridge::OpenStore(appid); }

void NativeInterface::ShowWebPage(const std::string& url) {
  Platform::SetRecoverPoint("webpage");
  Bridge::ShowWebPage(url);
}

void NativeInterface::InitWebReloadManager() { Bridge::InitWebReloadManager(); }

void NativeInterface::SystemAlert(const std::string& title, const std::string& message,
                                  const std::string& positiveButton,
                                  const std::optional<std::string>& negativeButton, BoolCallback callback) {
  Platform::SetRecoverPoint("alert");
  Bridge::SystemAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

void NativeInterface::ShowAlert(const std::string& title, const std::string& message,
                                const std::string& positiveButton, BoolCallback callback) {
  // The recover point is left to the longer overload, which this one calls.
  ShowAlert(title, message, positiveButton, "", std::move(callback));
}

void NativeInterface::ShowAlert(const std::string& title, const std::string& message,
                                const std::string& positiveButton, const std::string& negativeButton,
                                BoolCallback callback) {
  Platform::SetRecoverPoint("showalert");
  Bridge::ShowAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

void NativeInterface::ShowShare(const std::string& title, const std::string& message) {
  Platform::SetRecoverPoint("showshare");
  Bridge::ShowShare(title, message);
}

void NativeInterface::ShowShare(const std::string& title, const std::string& message, BoolCallback callback) {
  Platform::SetRecoverPoint("showshare");
  Bridge::ShowShare(title, message, std::move(callback));
}

void NativeInterface::ShowShare(const std::string& title, const std::string& message,
                                const engine::Texture& texture, BoolCallback callback) {
  // Set before the bridge looks at the storage permission, so it also covers the time in which the
  // user is being asked.
  Platform::SetRecoverPoint("showshare");
  Bridge::ShowShare(title, message, texture, std::move(callback));
}

void NativeInterface::ChoosePhotoAlbum(const PathCallback& callback) {
  Platform::SetRecoverPoint("photoalbum");
  Bridge::ChoosePhotoAlbum(callback);
}

void NativeInterface::TakePhoto(int width, int height, const std::string& fileName, PathCallback callback) {
  Platform::SetRecoverPoint("takephoto");
  Bridge::TakePhoto(width, height, fileName, std::move(callback));
}

void NativeInterface::SelectAlbum(int width, int height, const std::string& fileName, PathCallback callback) {
  Platform::SetRecoverPoint("selectalbum");
  Bridge::SelectAlbum(width, height, fileName, std::move(callback));
}

int NativeInterface::HasPermission(const std::string& permission) {
  return Bridge::HasPermission(permission);
}

// The callback gets the plugin's answer as a code, to be compared like the result of
// HasPermission.
void NativeInterface::GrantPermission(const std::string& permission, std::function<void(int)> callback) {
  Bridge::GrantPermission(permission, std::move(callback));
}

}  // namespace Tarnwick
