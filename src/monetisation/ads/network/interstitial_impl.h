#pragma once

#include "monetisation/ads/network/full_screen_impl.h"

namespace Tarnwick::Promotion {

// The interstitial of the advertising service. It loads the next ad as soon as one has closed, and tries
// again after a failed load.
class AdMobInterstitialImpl final : public FullScreenImpl<Interstitial> {
 public:
  explicit AdMobInterstitialImpl(std::string key, std::vector<std::string> pID = {"none"})
      : FullScreenImpl("AdMobInterstitialImpl", kOwnNetwork, std::move(pID)),
        interstitialKey(std::move(key)) {}

  void Initialize() override;
  void Load(AdCallback onLoaded = nullptr) override;
  void Show(std::string zone, Action onShown, AdCallback onClosed) override;
  void Destroy() override;

 private:
  bool IsLoadedImpl() const override { return status == Status::Loaded; }
  bool IsLoadableImpl() const override { return status < Status::Loading; }
  bool CanRetry() const override { return IsLoadable(); }

  void OnAdLoaded() override;
  void OnAdFailedToLoad(const std::string& message) override;
  void OnAdOpening() override;
  void OnAdClosed() override;
  void EndShowing(bool result);

  std::unique_ptr<Ad> admob;
  std::string interstitialKey;
};

}  // namespace Tarnwick::Promotion
