/*
 * Runs rewarded clips on an ad object that the service shares: Initialize takes it and listens,
 * Destroy stops listening and lets go. A clip goes from Load through OnAdLoaded to Show;
 * OnAdRewarded notes the reward, and OnAdClosed hands it over and loads the next clip. After
 * Destroy, Initialize has to run before Load is accepted again.
 */
#include "monetisation/ads/network/video_impl.h"

#include "core/navigation/scene.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "services/services.h"

namespace Tarnwick::Promotion {

void AdMobVideoImpl::Initialize() {
  Trace("Initialize()");
  if (!admob) {
    admob = Services::Get<Advertising>().RewardedVideo();
    ListenTo(*admob);
  }
  status = Status::Init;
}

bool AdMobVideoImpl::IsLoadedImpl() const {
  Trace("IsLoaded()");
  return admob && status == Status::Loaded;
}

bool AdMobVideoImpl::IsLoadableImpl() const {
  Trace("IsLoadable()");
  return status < Status::Loading;
}

void AdMobVideoImpl::Load(AdCallback onLoaded) {
  Trace("Load()");
  if (status == Status::None) Initialize();
  if (status != Status::Init || !Debugger::Assert(bool(admob), Tagged("Load() : admob is null!!!"))) {
    return Platform::SafeCallback(onLoaded, false);
  }
  if (onLoaded) admanagerCallback.OnAdLoad = std::move(onLoaded);
  // The status stays Init while the clip loads, so after a failure the retry passes the check
  // above.
  admob->Load(MakeAdRequest(videoKey));
}

void AdMobVideoImpl::Show(std::string zone, AdCallback onClosed) {
  Trace("Video.Show");
  reporter.AskedToShow(std::move(zone));
  if (!IsLoaded()) {
    // The caller hears of the failure at once, inside this call, and the callback is not kept.
    Platform::SafeCallback(onClosed, false);
    return reporter.FailedToShow();
  }
  if (onClosed) admanagerCallback.OnRewarded = std::move(onClosed);
  status = Status::Show;
  if (Context::AdManager()) Context::AdManager()->SetVideoAdShown(true);
  admob->Show();
}

void AdMobVideoImpl::Destroy() {
  Trace("Destroy()");
  if (!admob) return Trace("Destroy() : admob instance is null");
  if (PostponeDestroy()) return;
  // The shared ad can live on, and its reports would still reach this object.
  admob->OnReport.Remove(*this);
  admob = nullptr;
}

void AdMobVideoImpl::OnAdLoaded() {
  Trace("OnAdLoaded");
  MarkLoaded(*admob);
  Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
  Trace("adapterName : " + NetworkAdapterName());
}

void AdMobVideoImpl::OnAdFailedToLoad(const std::string& message) {
  Trace("OnAdFailedToLoad");
  Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
  RetryLater();
  Trace("OnAdFailedToLoad Reason : " + message);
}

void AdMobVideoImpl::OnAdOpening() { Platform::SetRecoverPoint("rewardvideoads"); }

void AdMobVideoImpl::OnAdRewarded() {
  Trace("OnAdRewarded");
  isCompleteShow = true;
}

void AdMobVideoImpl::OnAdClosed() {
  Trace("Video.Close");
  const bool isEarned = std::exchange(isCompleteShow, false);
  reporter.Closed(isEarned, std::exchange(didClicked, false));
  Scene::Unlock();
  // Must come before Destroy and Load: with Show still set, PostponeDestroy would put the Destroy
  // off again, and Load would refuse.
  status = Status::Init;
  if (isDestroyDue) {
    Destroy();
  } else {
    Load();
  }
  CallOnce(admanagerCallback.OnRewarded, isEarned);
}

}  // namespace Tarnwick::Promotion
