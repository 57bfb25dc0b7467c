/*
 * Declares a banner whose state is a nullable ad plus a status; the four queries combine the two,
 * so each answers false while there is no ad.
 */
#pragma once

#include "monetisation/ads/ad_units.h"
#include "monetisation/ads/network/ad_reporter.h"

namespace Tarnwick::Promotion {

// The banner of the advertising service. A failed load is not tried again.
class AdMobBannerImpl final : public Banner {
 public:
  // The order matters: loadable means before Loading and loaded means after it, so a shown or
  // hidden banner still counts as loaded.
  enum class Status { None, Init, Loading, Loaded, Show, Hide };

  // The reporter gets an empty network name here.
  AdMobBannerImpl(bool onBottom, std::string adMobId) : AdMobBannerImpl("", onBottom, std::move(adMobId)) {}
  AdMobBannerImpl(std::string network, bool onBottom, std::string adMobId);

  void Reload() override;
  void Initialize() override;
  void Load(AdCallback onLoaded = nullptr) override;
  int GetBannerHeightInPixel() const override;
  void Show() override;
  void Destroy() override;
  void Hide() override;

  const std::string& NetworkAdapterName() const { return reporter.NetworkAdapterName(); }

 private:
  bool IsVisibleImpl() const override { return admob && status == Status::Show; }
  bool IsLoadableImpl() const override { return admob && status < Status::Loading; }
  bool IsLoadedImpl() const override { return admob && status > Status::Loading; }
  bool IsHiddenImpl() const override { return admob && status == Status::Hide; }

  void OnReport(Ad::Report report, const std::string& message);
  void OnAdLoaded();
  void LogStatus(std::string_view operation) const;

  std::string adMobId;
  AdReporter reporter;
  // Null until Initialize and again after Destroy.
  std::unique_ptr<Ad> admob;
  Status status = Status::None;
};

}  // namespace Tarnwick::Promotion
