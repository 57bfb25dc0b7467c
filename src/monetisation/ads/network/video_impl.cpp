#include "monetisation/ads/network/video_impl.h"

#include "core/navigation/scene.h"
#include "core/tasks/task_manager.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "services/services.h"

namespace Tarnwick::Promotion {
namespace {

void Trace(const std::string& line) { Debugger::Log("AdMobVideoImpl] " + line); }

}  // namespace

void AdMobVideoImpl::Initialize() {
  Trace("Initialize()");
  if (!admob) {
    admob = Services::Get<Advertising>().RewardedVideo();
    admob->OnReport.Add(*this, &AdMobVideoImpl::OnReport);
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
  if (status != Status::Init || !Debugger::Assert(bool(admob), "AdMobVideoImpl] Load() : admob is null!!!")) {
    return Platform::SafeCallback(onLoaded, false);
  }
  if (onLoaded) admanagerCallback.OnAdLoad = std::move(onLoaded);
  admob->Load(MakeAdRequest(videoKey));
}

void AdMobVideoImpl::Show(std::string zone, AdCallback onClosed) {
  Trace("Video.Show");
  reporter.AskedToShow(std::move(zone));
  if (!IsLoaded()) {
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
  isDestroyDue = status == Status::Show;
  if (isDestroyDue) return;
  admob->OnReport.Remove(*this);
  admob = nullptr;
}

void AdMobVideoImpl::OnReport(Ad::Report report, const std::string& message) {
  switch (report) {
    case Ad::Report::LOADED:
      return OnAdLoaded();
    case Ad::Report::FAILED_TO_LOAD:
      return OnAdFailedToLoad(message);
    case Ad::Report::OPENING:
      return OnAdOpening();
    case Ad::Report::LEAVING_APPLICATION:
      didClicked = true;
      return Trace("OnAdLeavingApplication");
    case Ad::Report::REWARDED:
      isCompleteShow = true;
      return Trace("OnAdRewarded");
    case Ad::Report::COMPLETED:
      return Trace("OnRewardVideoCompleted");
    case Ad::Report::CLOSED:
      return OnAdClosed();
  }
}

void AdMobVideoImpl::OnAdLoaded() {
  Trace("OnAdLoaded");
  didClicked = false;
  status = Status::Loaded;
  reporter.Loaded(*admob);
  Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
  Trace("adapterName : " + NetworkAdapterName());
}

void AdMobVideoImpl::OnAdFailedToLoad(const std::string& message) {
  Trace("OnAdFailedToLoad");
  Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
  TaskManager::DoSecondsAfter(
      [self = Ref(this)] {
        if (self && self->admob) self->Load();
      },
      kRetrySeconds);
  Trace("OnAdFailedToLoad Reason : " + message);
}

void AdMobVideoImpl::OnAdOpening() {
  Trace("OnAdOpening");
  reporter.Opened();
  Platform::SetRecoverPoint("rewardvideoads");
}

void AdMobVideoImpl::OnAdClosed() {
  Trace("Video.Close");
  const bool isEarned = std::exchange(isCompleteShow, false);
  reporter.Closed(isEarned, std::exchange(didClicked, false));
  Scene::Unlock();
  status = Status::Init;
  if (isDestroyDue) {
    Destroy();
  } else {
    Load();
  }
  CallOnce(admanagerCallback.OnRewarded, isEarned);
}

}  // namespace Tarnwick::Promotion
