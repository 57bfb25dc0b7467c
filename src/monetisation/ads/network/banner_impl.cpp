/*
 * Drives one banner ad from creation to release and passes the network's reports on to the load
 * callback and the reporter. Initialize creates the ad and starts listening, Load sends a request,
 * and the answer comes back through OnReport. Show and Hide act on the ad and move the status
 * along with it. Initialize has to run before Load, Show or Hide, and again after Destroy, because
 * those calls stop at a null ad.
 */
#include "monetisation/ads/network/banner_impl.h"

#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/services.h"

namespace Tarnwick::Promotion {
namespace {

void Trace(const std::string& line) { Debugger::Log("AdMobBannerImpl] " + line); }

}  // namespace

AdMobBannerImpl::AdMobBannerImpl(std::string network, bool onBottom, std::string adMobId)
    : adMobId(std::move(adMobId)), reporter(kAdType, std::move(network)) {
  bannerOnBottom = onBottom;
}

void AdMobBannerImpl::LogStatus(std::string_view operation) const {
  // Indexed by the number of the status, so the names must stand in the order of the Status enum;
  // at() throws if the list is too short.
  constexpr std::array kNames = {"None", "Init", "Loading", "Loaded", "Show", "Hide"};
  Trace(fmt::format("{}::this.status : {}", operation, kNames.at(static_cast<size_t>(status))));
}

void AdMobBannerImpl::Initialize() {
  // A second call keeps the ad it finds, so OnReport is not registered twice; just the status
  // starts over.
  if (!admob) {
    admob = Services::Get<Advertising>().CreateBanner(bannerOnBottom, GetBannerHeightInPixel());
    admob->OnReport.Add(*this, &AdMobBannerImpl::OnReport);
  }
  status = Status::None;
}

void AdMobBannerImpl::Load(AdCallback onLoaded) {
  if (!Debugger::Assert(admob != nullptr)) return Trace("Load : Banner Instance is null");
  // Without a new callback the earlier one stays and hears the next result, as it does after a
  // Reload.
  if (onLoaded) admanagerCallback.OnAdLoad = std::move(onLoaded);
  status = Status::Loading;
  admob->Load(MakeAdRequest(adMobId));
  LogStatus("Load");
}

void AdMobBannerImpl::Show() {
  if (!Debugger::Assert(admob != nullptr)) return;
  Trace("Banner.Show");
  if (IsLoaded()) {
    admob->Show();
    status = Status::Show;
  }
  LogStatus("Show");
}

void AdMobBannerImpl::Hide() {
  if (!Debugger::Assert(admob != nullptr)) return;
  Trace("OnHide");
  if (IsVisible()) {
    admob->Hide();
    status = Status::Hide;
  }
  LogStatus("Hide");
}

void AdMobBannerImpl::Destroy() {
  Trace("Destroy()");
  if (!admob) return;
  // Hide still needs the ad, so it comes before the reset.
  Hide();
  admob.reset();
  status = Status::Init;
}

void AdMobBannerImpl::Reload() {
  if (!admob) return Trace("Reload() : admob instance is null");
  Destroy();
  Initialize();
  Load();
}

int AdMobBannerImpl::GetBannerHeightInPixel() const {
  const int height = NativeInterface::GetBannerHeightInPixel(AdSize::SmartBanner());
  Trace(fmt::format("GetBannerHeightInPixelImpl :{}", height));
  return height;
}

void AdMobBannerImpl::OnReport(Ad::Report report, const std::string& message) {
  switch (report) {
    case Ad::Report::LOADED:
      return OnAdLoaded();
    case Ad::Report::FAILED_TO_LOAD:
      Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
      return Trace("Banner.LResult : " + message);
    case Ad::Report::OPENING:
      return Trace("OnAdOpening");
    case Ad::Report::LEAVING_APPLICATION:
      Trace("OnAdLeavingApplication - AdapterClassName : " + NetworkAdapterName());
      // Leaving the application is what counts as a click on a banner.
      reporter.BannerClicked();
      return Platform::SetRecoverPoint("click");
    case Ad::Report::CLOSED:
      Trace("OnAdClosed");
      return reporter.BannerClosed();
    default:
      return;
  }
}

void AdMobBannerImpl::OnAdLoaded() {
  reporter.Loaded(*admob);
  // The network refreshes a banner by itself, which must neither show nor hide it.
  if (!IsLoaded()) status = Status::Loaded;
  LogStatus("OnAdLoaded");
  Trace("Banner.LResult : success");
  Trace("adapterName : " + NetworkAdapterName());
  Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
}

}  // namespace Tarnwick::Promotion
