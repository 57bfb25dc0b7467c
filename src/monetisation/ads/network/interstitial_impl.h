#pragma once

#include "monetisation/ads/ad_units.h"
#include "monetisation/ads/network/ad_reporter.h"

namespace Tarnwick::Promotion {

// The interstitial of the advertising service. It loads the next ad as soon as one has closed, and tries
// again after a failed load.
class AdMobInterstitialImpl final : public Interstitial {
 public:
  explicit AdMobInterstitialImpl(std::string key, std::vector<std::string> pID = {"none"})
      : interstitialKey(std::move(key)), placementID(std::move(pID)) {}

  void Initialize() override;
  void Load(AdCallback onLoaded = nullptr) override;
  void Show(std::string zone, Action onShown, AdCallback onClosed) override;
  // An ad on the screen stays until it is closed, and reports that as usual.
  void Destroy() override;

  const std::string& NetworkAdapterName() const { return reporter.NetworkAdapterName(); }

 private:
  bool IsLoadedImpl() const override { return status == Status::Loaded; }
  bool IsLoadableImpl() const override { return status < Status::Loading; }

  void OnReport(Ad::Report report, const std::string& message);
  void OnAdLoaded();
  void OnAdFailedToLoad(const std::string& message);
  void OnAdOpening();
  void OnAdClosed();
  void EndShowing(bool result);

  std::unique_ptr<Ad> admob;
  std::string interstitialKey;
  std::vector<std::string> placementID;
  AdReporter reporter{kAdType, kOwnNetwork};
  bool didClicked = false;
  bool isDestroyDue = false;
  Status status = Status::None;
};

}  // namespace Tarnwick::Promotion
