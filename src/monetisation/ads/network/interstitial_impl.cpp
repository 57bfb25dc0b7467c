/*
 * Runs interstitials one after another, each with an ad object of its own. Load creates the ad,
 * listens to it and sends the request; OnAdLoaded marks it ready, Show puts it on the screen, and
 * EndShowing releases it and loads the next. The owner's callbacks wait in admanagerCallback for
 * the matching report.
 */
#include "monetisation/ads/network/interstitial_impl.h"

#include "core/tasks/task_manager.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "services/services.h"

namespace Tarnwick::Promotion {

void AdMobInterstitialImpl::Initialize() { Trace("OnInit()"); }

void AdMobInterstitialImpl::Load(AdCallback onLoaded) {
  // A refused call neither keeps nor calls onLoaded.
  if (!IsLoadable()) return Debugger::LogWarning(Tagged("Load(). Not loadable status : " + ToText(status)));
  status = Status::Loading;
  if (onLoaded) admanagerCallback.OnAdLoad = std::move(onLoaded);
  admob = Services::Get<Advertising>().CreateInterstitial();
  ListenTo(*admob);
  admob->Load(MakeAdRequest(interstitialKey));
}

void AdMobInterstitialImpl::Show(std::string zone, Action onShown, AdCallback onClosed) {
  Debugger::Assert(admob != nullptr, Tagged("OnShow() : admob is null" + ToText(status)));
  const bool isLoaded =
      Debugger::Assert(admob && admob->IsLoaded(), Tagged("OnShow() : admob is not loaded"));
  reporter.AskedToShow(std::move(zone));
  Debugger::Log(fmt::format("name = {}, networkAdapterName : {}", kOwnNetwork, NetworkAdapterName()));
  Trace("Interstitial.Show");
  status = Status::Show;
  admanagerCallback.OnAdShown = std::move(onShown);
  admanagerCallback.OnAdClosed = std::move(onClosed);
  if (isLoaded) return admob->Show();

  // With no ad there will be no report of a close, so EndShowing is called from here instead. It
  // waits a frame so that onClosed does not run inside Show.
  admob.reset();
  reporter.FailedToShow();
  TaskManager::DoNextFrame([self = Ref(this)] {
    if (self) self->EndShowing(false);
  });
}

void AdMobInterstitialImpl::Destroy() {
  Trace("Destroy()");
  if (PostponeDestroy()) return;
  // Between a failed load and the next try there is no ad, which is no fault.
  admob.reset();
  status = Status::Init;
}

void AdMobInterstitialImpl::OnAdLoaded() {
  MarkLoaded(*admob);
  Trace("Interstitial.LResult : success");
  Trace("adapterName : " + NetworkAdapterName());
  // Last, because it may show the ad.
  Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
}

void AdMobInterstitialImpl::OnAdFailedToLoad(const std::string& message) {
  // Puts the status back to Init, without which the retry would find the unit not loadable.
  Destroy();
  Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
  Trace("Interstitial.LResult : " + message);
  RetryLater();
}

void AdMobInterstitialImpl::OnAdOpening() { Platform::SafeCallback(admanagerCallback.OnAdShown); }

void AdMobInterstitialImpl::OnAdClosed() {
  Trace("OnAdClosed");
  Trace("Interstitial.Close clicked : " + text::ToText(didClicked));
  // An interstitial counts as a success when the player clicked it, and onClosed gets the same
  // answer.
  reporter.Closed(didClicked, didClicked);
  EndShowing(didClicked);
}

void AdMobInterstitialImpl::EndShowing(bool result) {
  status = Status::Init;
  admob.reset();
  // The status is already Init, or Load would refuse. Loading before the callback means that the
  // callback finds the next ad on its way, unless a Destroy was waiting.
  if (!std::exchange(isDestroyDue, false)) Load();
  CallOnce(admanagerCallback.OnAdClosed, result);
}

}  // namespace Tarnwick::Promotion
