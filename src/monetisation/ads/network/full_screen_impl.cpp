/*
 * Turns the network's reports into calls of the derived class's hooks, and keeps the status and
 * flags that those hooks work with. A derived class calls ListenTo before it loads an ad,
 * MarkLoaded when the load succeeds and RetryLater when it fails. A Destroy during a showing is
 * noted by PostponeDestroy and carried out at closing.
 */
#include "monetisation/ads/network/full_screen_impl.h"

#include "core/tasks/task_manager.h"
#include "platform/diagnostics/debugger.h"

namespace Tarnwick::Promotion {
namespace {

// Of game time, between a failed load and the next try.
constexpr float kRetrySeconds = 30;

}  // namespace

template <class Unit>
std::string FullScreenImpl<Unit>::Tagged(std::string_view line) const {
  return fmt::format("{}] {}", className, line);
}

template <class Unit>
void FullScreenImpl<Unit>::Trace(std::string_view line) const {
  Debugger::Log(Tagged(line));
}

template <class Unit>
void FullScreenImpl<Unit>::ListenTo(Ad& ad) {
  ad.OnReport.Add(*this, &FullScreenImpl::OnReport);
}

template <class Unit>
void FullScreenImpl<Unit>::MarkLoaded(const Ad& ad) {
  reporter.Loaded(ad);
  didClicked = false;
  status = FullScreenStatus::Loaded;
}

// CanRetry is asked when the 30 seconds are up, not now, since the unit may have been destroyed or
// loaded again meanwhile. Load gets no callback, so the earlier one hears the result.
template <class Unit>
void FullScreenImpl<Unit>::RetryLater() {
  const auto retry = [self = Ref<FullScreenImpl>(this)] {
    if (self && self->CanRetry()) self->Load();
  };
  TaskManager::DoSecondsAfter(retry, kRetrySeconds);
}

// Each call sets the flag anew, so one made while nothing is showing also clears an older wish.
template <class Unit>
bool FullScreenImpl<Unit>::PostponeDestroy() {
  isDestroyDue = status == FullScreenStatus::Show;
  return isDestroyDue;
}

template <class Unit>
void FullScreenImpl<Unit>::OnReport(Ad::Report report, const std::string& message) {
  switch (report) {
    case Ad::Report::LOADED:
      return OnAdLoaded();
    case Ad::Report::FAILED_TO_LOAD:
      return OnAdFailedToLoad(message);
    case Ad::Report::OPENING:
      Trace("OnAdOpening");
      reporter.Opened();
      return OnAdOpening();
    case Ad::Report::LEAVING_APPLICATION:
      // Just noted here; the click is reported when the ad closes.
      didClicked = true;
      return Trace("OnAdLeavingApplication");
    case Ad::Report::REWARDED:
      return OnAdRewarded();
    case Ad::Report::COMPLETED:
      return OnRewardVideoCompleted();
    case Ad::Report::CLOSED:
      return OnAdClosed();
  }
}

template class FullScreenImpl<Interstitial>;
template class FullScreenImpl<Video>;

}  // namespace Tarnwick::Promotion
