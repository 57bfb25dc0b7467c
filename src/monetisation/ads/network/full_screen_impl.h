#pragma once

#include "monetisation/ads/ad_units.h"
#include "monetisation/ads/network/ad_reporter.h"

namespace Tarnwick::Promotion {

// What the interstitial and the video of the advertising service do alike: hearing the network's reports,
// trying again after a failed load, and outlasting a Destroy while on the screen. `Unit` is Interstitial or
// Video.
template <class Unit>
class FullScreenImpl : public Unit {
 public:
  const std::string& NetworkAdapterName() const { return reporter.NetworkAdapterName(); }

 protected:
  // The class's name opens each of its log lines.
  FullScreenImpl(std::string_view className, std::string network, std::vector<std::string> pID)
      : reporter(Unit::kAdType, std::move(network)), className(className), placementID(std::move(pID)) {}

  std::string Tagged(std::string_view line) const;
  void Trace(std::string_view line) const;

  void ListenTo(Ad& ad);
  void MarkLoaded(const Ad& ad);
  void RetryLater();
  // An ad on the screen stays until it is closed, and reports that as usual. True if Destroy must wait.
  bool PostponeDestroy();

  AdReporter reporter;
  FullScreenStatus status = FullScreenStatus::None;
  bool didClicked = false;
  bool isDestroyDue = false;

 private:
  void OnReport(Ad::Report report, const std::string& message);
  virtual void OnAdLoaded() = 0;
  virtual void OnAdFailedToLoad(const std::string& message) = 0;
  virtual void OnAdOpening() = 0;
  virtual void OnAdRewarded() {}
  virtual void OnRewardVideoCompleted() {}
  virtual void OnAdClosed() = 0;
  virtual bool CanRetry() const = 0;

  std::string_view className;
  std::vector<std::string> placementID;
};

extern template class FullScreenImpl<Interstitial>;
extern template class FullScreenImpl<Video>;

}  // namespace Tarnwick::Promotion
