#include "platform/native/android_ext.h"

#include "platform/diagnostics/debugger.h"
#include "services/device/device.h"
#include "services/plugin/native_plugin.h"
#include "services/services.h"

namespace Tarnwick::Native {
namespace {

PerRun<std::string> _locale;

Device& TheDevice() { return Services::Get<Device>(); }
NativePlugin& Plugin() { return Services::Get<NativePlugin>(); }

}  // namespace

std::string AndroidExt::GetCurrentLocaleID() {
  if (_locale->empty()) *_locale = TheDevice().Country();
  Log::Info("Current Locale : {}", *_locale);
  return *_locale;
}

std::string AndroidExt::AdvertiserIdentifier() {
  if (const auto id = TheDevice().AdvertisingId()) return *id;
  Log::Warning("AndroidExt.AdvertiserIdentifier fail : the device has no advertising id");
  return kNoAdvertiserId;
}

std::string AndroidExt::GetBundleVersion() { return TheDevice().VersionName(); }
std::string AndroidExt::GetBundleIdentifier() { return TheDevice().PackageName(); }
Vec2 AndroidExt::GetContentSize() { return TheDevice().ContentSize(); }
Vec2 AndroidExt::GetDeviceSize() { return Plugin().GetDeviceSize(); }

bool AndroidExt::HasCamera() {
  const int count = TheDevice().CameraCount();
  Log::Info("AndroidExt.Camera.getNumberOfCameras : {}", count);
  return count > 0;
}

bool AndroidExt::HasSystemFeature(const std::string& feature) {
  const bool hasFeature = TheDevice().HasSystemFeature(feature);
  Log::Info("AndroidExt.hasSystemFeature for {} returned {}", feature, text::ToText(hasFeature));
  return hasFeature;
}

int AndroidExt::GetBannerHeightInPixel(AdSize adSize) { return Plugin().GetBannerHeightInPixel(adSize); }
int64_t AndroidExt::GetUsedMemoryByMegabytes() { return Plugin().getPSS(); }
int AndroidExt::GetMediaVolume() { return Plugin().GetMediaVolume(); }
void AndroidExt::SetMediaVolume(int volume) { Plugin().SetMediaVolume(volume); }

void AndroidExt::MakePlusOneButton(const std::string& url, int annotation, int size, int x, int y) {
  Plugin().makePlusOneButton(url, annotation, size, x, y);
}

void AndroidExt::RemovePlusOneButton() { Plugin().removePlusOneButton(); }

bool AndroidExt::CanOpenURL(const std::string& url) { return Plugin().CanOpenURL(url); }
void AndroidExt::OpenURL(const std::string& url) { Plugin().OpenURL(url); }
void AndroidExt::OpenStore(const std::string& appid) { Plugin().OpenStore(appid); }

void AndroidExt::ShowWebPage(const std::string&) { Log::Error("ShowWebPage need Extras Module Installed"); }
void AndroidExt::ChoosePhotoAlbum(const PathCallback& /*callback*/) {
  Log::Error("ChoosePhotoAlbum need Extras Module Installed");
}
void AndroidExt::InitWebReloadManager() { Debugger::Log("AndroidExt.InitWebGLManager no implemented"); }

}  // namespace Tarnwick::Native
