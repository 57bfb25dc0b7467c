#pragma once

#include "monetisation/ads/ad_units.h"
#include "monetisation/ads/network/ad_reporter.h"

namespace Tarnwick::Promotion {

// The rewarded video of the advertising service, which has a single shared one. It loads the next clip as
// soon as one has closed, and tries again after a failed load.
class AdMobVideoImpl final : public Video {
 public:
  AdMobVideoImpl(std::string network, std::string key, std::vector<std::string> pID = {"none"})
      : videoKey(std::move(key)), placementID(std::move(pID)), reporter(kAdType, std::move(network)) {}

  // A clip on the screen stays until it is closed, and reports that as usual.
  void Destroy() override;
  void Initialize() override;
  void Load(AdCallback onLoaded = nullptr) override;
  void Show(std::string zone, AdCallback onClosed) override;

  const std::string& NetworkAdapterName() const { return reporter.NetworkAdapterName(); }

 private:
  bool IsLoadedImpl() const override;
  bool IsLoadableImpl() const override;
  bool IsAvailableImpl() const override { return admob && admob->IsLoaded(); }

  void OnReport(Ad::Report report, const std::string& message);
  void OnAdLoaded();
  void OnAdFailedToLoad(const std::string& message);
  void OnAdOpening();
  void OnAdClosed();

  Ref<Ad> admob;
  std::string videoKey;
  std::vector<std::string> placementID;
  AdReporter reporter;
  bool didClicked = false;
  // The reward was earned.
  bool isCompleteShow = false;
  bool isDestroyDue = false;
  Status status = Status::None;
};

}  // namespace Tarnwick::Promotion
