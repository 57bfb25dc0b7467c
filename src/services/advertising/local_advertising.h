#pragma once

#include "services/advertising/advertising.h"

// Serves our own house ads, drawn in the window and taken in turn. Nothing loads while the device is
// offline or the setting "ads" is off.
class LocalAdvertising final : public Advertising {
 public:
  LocalAdvertising();

  void Initialize(std::function<void(const std::string&)> done) override;
  void SetConsent(const MediationConsent& value) override { consent = value; }
  void SetApplicationVolume(float value) override { volume = value; }
  void SetApplicationMuted(bool value) override { isMuted = value; }

  std::unique_ptr<Ad> CreateBanner(bool onBottom, int heightInPixels) override;
  std::unique_ptr<Ad> CreateInterstitial() override;
  Ad& RewardedVideo() override { return *video; }

  // Drops every loaded ad without a report, as a network does with old ones.
  void ExpireLoadedAds() { ++generation; }

  bool hasFill = true;
  // What the game has told the network.
  AdRequest lastRequest;
  MediationConsent consent;
  float volume = 1;
  bool isMuted = false;

 private:
  class HouseAd;
  class FullScreenAd;
  class BannerAd;

  std::unique_ptr<Ad> video;
  int generation = 0;
  int shownCount = 0;
};
