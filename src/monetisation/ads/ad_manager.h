#pragma once

#include "engine/prelude.h"
#include "monetisation/ads/ad_units.h"
#include "monetisation/ads/configuration.h"

// Decides whether an ad may show, and shows it with the screen locked. It lives on the platform module, is
// reached through Tarnwick::Context, and owns one unit of each kind. Times are real seconds since the start.
class AdManager : public Component {
 public:
  using AdType = Tarnwick::Promotion::AdType;
  using Callback = Tarnwick::Promotion::AdCallback;

  static constexpr std::string_view Version = "4.0";
  // The bits of a run mode. All three together mean "whatever the configuration has".
  static constexpr int kUseBanner = 1, kUseInterstitial = 16, kUseVideo = 256;
  static constexpr int kAsConfigured = kUseVideo | kUseInterstitial | kUseBanner;

  const ClassTable& Class() const override;

  // Null before the manager has woken, and when the configuration is missing.
  static const Tarnwick::Promotion::Configuration* Config();
  static std::string GetFirstPrimaryKey();

  void Run(int runMode);
  // Rewarded videos stay: a paying player may still watch them.
  void Stop();
  bool Running() const { return running; }

  void SkipInterstitial(float seconds);
  // The next question about an interstitial, whatever its zone, is answered with no.
  void SkipInterstitialOnce() { skipInterstitial = true; }
  bool IsPossibleToShowInterstitial(std::string_view zone, bool isEnter);
  // `onClose` comes exactly once, never inside a refused call; true means that the ad was clicked.
  void ShowInterstitial(std::string_view zone, bool isEnter, Callback onClose = nullptr);

  bool IsPossibleToShowVideo() const;
  // True means that the reward was earned; the caller grants it. Screens use RewardedVideo for this.
  void ShowVideo(std::string_view zone, Callback onClose = nullptr, int level = 0);

  void ShowBanner();
  void HideBanner();
  void BannerReload();
  int GetBannerHeightInPixel() const;

  void SetAdsMuted(bool muted);
  static void CallbackNextFrame(Callback callback, bool value);

  Tarnwick::Promotion::Video* VideoInst() const { return video.get(); }
  Tarnwick::Promotion::Banner* BannerInst() const { return banner.get(); }
  Tarnwick::Promotion::Interstitial* InterstitialInst() const { return interstitial.get(); }
  bool HasDisplayedFullScreen() const { return interstitial || video; }

  int ImpressionCount() const { return impressionCount; }
  void SetImpressionCount(int count);
  float LastDisplayTime() const { return lastDisplayTime; }
  void SetLastDisplayTime(float time);
  bool VideoAdShown() const { return videoAdShown; }
  void SetVideoAdShown(bool shown) { videoAdShown = shown; }
  bool InterstitialAdShown() const { return interAdShown; }
  void SetInterstitialAdShown(bool shown) { interAdShown = shown; }

  std::string admobID;
  Event<AdType> OnPrevShow;
  Event<AdType> OnShown;
  Event<AdType> OnClosed;

 private:
  void Awake() override;
  void Update() override;

  void CreateAdsInstance();
  void CreateBannerBG();
  void RunVideoAds();
  void RunBannerAds();
  void RunInterstitialAds();
  const Tarnwick::Promotion::InterstitialZone* IsTimeToShow(std::string_view zone, bool isEnter) const;
  void ShowInterstitialAd(std::string_view zone, Callback onClose);
  void ShowVideoAd(std::string_view zone, Callback onClose);
  Callback AfterClosing(AdType type, Callback onClose);

  int mode = kAsConfigured;
  bool useVideo = false;
  bool useInterstitial = false;
  bool useBanner = false;
  bool running = false;
  std::unique_ptr<Tarnwick::Promotion::Video> video;
  std::unique_ptr<Tarnwick::Promotion::Banner> banner;
  std::unique_ptr<Tarnwick::Promotion::Interstitial> interstitial;
  Ref<Object> bannerBg;
  int impressionCount = 0;
  bool videoAdShown = false;
  bool interAdShown = false;
  bool skipInterstitial = false;
  float lastDisplayTime = -1000;
  float timeOfEndSkip = 0;
};

// False also before the manager has woken.
bool AreAdsRunning();
