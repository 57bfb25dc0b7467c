#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/event.h"

struct AdRequest {
  std::string unitId;
  // "npa" = "1" asks for ads that are not personalised.
  std::map<std::string, std::string> extras;
};

// One advertisement of the network. Its reports come later, on the main thread and in order.
class Ad : public engine::Tracked {
 public:
  enum class Report { LOADED, FAILED_TO_LOAD, OPENING, LEAVING_APPLICATION, REWARDED, COMPLETED, CLOSED };

  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // A full-screen ad holds the game, and its sound, paused until it closes.
  virtual void Show() = 0;
  // Of a banner.
  virtual void Hide() {}
  // The mediated network that served it.
  virtual std::string AdapterName() const = 0;

  // The text is the reason of a failure. A listener may destroy the ad.
  engine::Event<Report, const std::string&> OnReport;
};

// The player's consent, in the form that each of the four mediated networks takes.
struct MediationConsent {
  bool hasUserConsent = false;
  bool restrictDataCollection = true;
  bool consent = false;
  bool gdprConsentMetadata = false;
};

// The advertising network.
class Advertising {
 public:
  virtual ~Advertising() = default;

  // `done` gets a status text, later.
  virtual void Initialize(std::function<void(const std::string&)> done) = 0;
  virtual void SetConsent(const MediationConsent& consent) = 0;
  virtual void SetApplicationVolume(float volume) = 0;
  virtual void SetApplicationMuted(bool muted) = 0;

  virtual std::unique_ptr<Ad> CreateBanner(bool onBottom, int heightInPixels) = 0;
  // Good for one showing.
  virtual std::unique_ptr<Ad> CreateInterstitial() = 0;
  // There is only one, which is loaded again after each showing.
  virtual Ad& RewardedVideo() = 0;
};
