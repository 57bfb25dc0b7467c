#pragma once

#include "monetisation/ads/network/full_screen_impl.h"

namespace Tarnwick::Promotion {

// The rewarded video of the advertising service, which has a single shared one. It loads the next clip as
// soon as one has closed, and tries again after a failed load.
class AdMobVideoImpl final : public FullScreenImpl<Video> {
 public:
  AdMobVideoImpl(std::string network, std::string key, std::vector<std::string> pID = {"none"})
      : FullScreenImpl("AdMobVideoImpl", std::move(network), std::move(pID)), videoKey(std::move(key)) {}

  void Destroy() override;
  void Initialize() override;
  void Load(AdCallback onLoaded = nullptr) override;
  void Show(std::string zone, AdCallback onClosed) override;

 private:
  bool IsLoadedImpl() const override;
  bool IsLoadableImpl() const override;
  bool IsAvailableImpl() const override { return admob && admob->IsLoaded(); }
  bool CanRetry() const override { return bool(admob); }

  void OnAdLoaded() override;
  void OnAdFailedToLoad(const std::string& message) override;
  void OnAdOpening() override;
  void OnAdRewarded() override;
  void OnRewardVideoCompleted() override { Trace("OnRewardVideoCompleted"); }
  void OnAdClosed() override;

  Ref<Ad> admob;
  std::string videoKey;
  // The reward was earned.
  bool isCompleteShow = false;
};

}  // namespace Tarnwick::Promotion
