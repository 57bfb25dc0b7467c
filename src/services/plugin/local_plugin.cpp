/*
 * Carries out the plugin's calls with the window, the data folder and the Device service. Alerts,
 * shares, pictures and permission requests answer through Tell, which posts the answer instead of
 * calling the listener inside the request. Measures and addresses are answered directly, and
 * TrimMemory calls its own listener at once.
 */
#include "services/plugin/local_plugin.h"

#include <unistd.h>

#include <fstream>

#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "services/device/local_device.h"
#include "services/http/url_escape.h"
#include "services/owner_file.h"
#include "services/plugin/alert_face.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

using Listener = NativeInterfaceListener;

// showShare compares the pressed caption with this text, so the two uses must stay the same.
constexpr const char* kShareButton = "Share";
constexpr const char* kCancelButton = "Cancel";

// Both in density-independent pixels.
int SmartBannerHeight(float screenHeight) { return screenHeight <= 400 ? 32 : screenHeight <= 720 ? 50 : 90; }

AlertFace& OpenAlert() {
  AlertFace* face = Face::Open<AlertFace>(AlertFace::kTemplate);
  if (!face) throw std::runtime_error("The alert cannot be shown");
  return *face;
}

std::optional<std::string> CopyFromAlbum(const std::string& fileName) {
  // A bare name keeps the copy inside the picture folder; a name with a path could lead out of it.
  if (!engine::files::IsBareName(fileName)) return std::nullopt;
  const std::filesystem::path& folder = Settings::Current().dataDir;
  const auto picture = ReadOwnerFile(folder / LocalPlugin::kAlbumFile);
  const auto copy = folder / LocalPlugin::kPictureFolder / fileName;
  // A missing or refused album picture and a failed write both give nothing, which selectAlbum
  // reports as canceled.
  return picture && StoreDataFile(copy, *picture) ? std::optional(copy.string()) : std::nullopt;
}

}  // namespace

void LocalPlugin::Tell(std::function<void(Listener&)> answer) {
  engine::Application::Post([self = Ref(this), answer = std::move(answer)] {
    // The listener is looked up when the answer runs, and the copied pointer keeps it alive
    // through the call, even if it sets another listener meanwhile.
    if (const auto present = self ? self->listener : nullptr) answer(*present);
  });
}

Vec2 LocalPlugin::GetDeviceSize() const { return Services::Get<Device>().ContentSize(); }

// The height is worked out in density-independent pixels and then scaled. A screen of 1920 pixels
// at density 3 is 640 high, so a smart banner takes 50, which makes 150 pixels. A fraction is cut
// off.
int LocalPlugin::GetBannerHeightInPixel(AdSize size) const {
  const DisplayMetrics metrics = Services::Get<Device>().Metrics();
  const float screenHeight = static_cast<float>(metrics.heightPixels) / metrics.density;
  const int height = size == AdSize::SmartBanner() ? SmartBannerHeight(screenHeight) : size.height;
  return static_cast<int>(static_cast<float>(height) * metrics.density);
}

// The second figure in statm counts resident pages. With pages of 4096 bytes, 25600 of them are
// 104857600 bytes, and the shift by 20 makes that 100 megabytes. If the file cannot be read, the
// result is 0.
int64_t LocalPlugin::getPSS() const {
  int64_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

bool LocalPlugin::CanOpenURL(const std::string& url) const { return Services::Get<Device>().CanOpenUrl(url); }

void LocalPlugin::OpenURL(const std::string& url) { Services::Get<Device>().OpenUrl(url); }

void LocalPlugin::OpenStore(const std::string& appId) {
  const std::string& page = Settings::Current().storePageUrl;
  // The id is escaped because it is appended to the configured address. Without such an address
  // the id is not used.
  OpenURL(page.empty() ? "page:store" : page + EscapeUrl(appId));
}

void LocalPlugin::showAlert(const std::string& title, const std::string& message, const std::string& positive,
                            const std::string& negative) {
  OpenAlert().Present(title, message, positive, negative, [self = Ref(this)](const auto& button) {
    // No button means the back key, and only that is told as canceled. The negative button is told
    // as a click with its caption.
    self->Tell(
        [button](Listener& to) { button ? to.alertButtonClicked(*button) : to.alertButtonCanceled(); });
  });
}

void LocalPlugin::showShare(const std::string& title, const std::string& message) {
  OpenAlert().Present(title, message, kShareButton, kCancelButton, [=, self = Ref(this)](const auto& button) {
    // Nothing is written unless the share button was pressed, and a failed write is reported to
    // the listener as canceled.
    const bool isShared =
        button == kShareButton &&
        EventFile(LocalDevice::kSharesFile).Append("text", {{"title", title}, {"text", message}});
    self->Tell([isShared](Listener& to) { to.showShareClosed(!isShared); });
  });
}

void LocalPlugin::takePhoto(int, int, const std::string&) { Tell(&Listener::takePhotoCanceled); }

void LocalPlugin::selectAlbum(int, int, const std::string& fileName) {
  // The copy is made during this call; only the answer waits. The width and height are not
  // applied.
  Tell([path = CopyFromAlbum(fileName)](Listener& to) {
    path ? to.selectAlbumSucceeded(*path) : to.selectAlbumCanceled();
  });
}

void LocalPlugin::makePlusOneButton(const std::string&, int, int, int, int) {
  Log::Warning("A desktop has no recommend button to show");
}

int LocalPlugin::HasPermission(const std::string& permission) const {
  return permissions.contains(permission) ? permissions.at(permission) : kPermissionGranted;
}

void LocalPlugin::grantPermission(const std::string& permission) {
  // Erasing the entry is what grants it, since HasPermission takes an unlisted one as granted. A
  // refused permission stays listed, so the code told is 0.
  if (HasPermission(permission) == kPermissionToRequest) permissions.erase(permission);
  Tell([code = HasPermission(permission)](Listener& to) { to.OnPermissionGranted(code); });
}

void LocalPlugin::TrimMemory(int level) {
  if (memoryListener) memoryListener->onTrimMemory(level, std::to_string(getPSS()));
}
