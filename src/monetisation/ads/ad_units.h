/*
 * Defines what a banner, an interstitial and a rewarded video can do, without naming a network. An
 * owner obtains a unit from the static Create, then drives it through Initialize, Load and Show,
 * and ends it with Destroy. Results come back through callbacks, either passed to a call or kept
 * in the listener that each unit carries. The state queries are plain functions that forward to
 * protected virtual hooks, which the network's class fills in.
 */
#pragma once

#include "engine/prelude.h"
#include "monetisation/ads/ad_type.h"

// The three kinds of advertisement, apart from the network that serves them.
namespace Tarnwick::Promotion {

using AdCallback = std::function<void(bool)>;

// What a unit's owner wants to hear. A callback stays until it is replaced.
struct AdManagerCallbackListener {
  // Empty until assigned. Calling an empty std::function throws std::bad_function_call, so test a
  // callback before invoking it.
  AdCallback OnAdLoad;
  Action OnAdShown;
  // True when the player left the game through the interstitial.
  AdCallback OnAdClosed;
  // True when the video earned its reward.
  AdCallback OnRewarded;
};

class Banner : public Tracked {
 public:
  static std::unique_ptr<Banner> Create(std::string stype, std::string key1, bool bannerOnBottom);

  // Does nothing by default, so an implementation without anything to refresh need not override
  // it.
  virtual void Reload() {}
  virtual void Initialize() = 0;
  virtual void Load(AdCallback onLoaded = nullptr) = 0;
  virtual int GetBannerHeightInPixel() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual void Hide() = 0;

  // Not virtual: an implementation changes the answer by overriding the matching Impl hook, and
  // callers keep one public entry point.
  bool IsVisible() const { return IsVisibleImpl(); }
  bool IsLoadable() const { return IsLoadableImpl(); }
  bool IsLoaded() const { return IsLoadedImpl(); }
  bool IsHidden() const { return IsHiddenImpl(); }

  // A constant of the class, so code that knows just the type can read the kind without having a
  // unit.
  static constexpr AdType kAdType = AdType::BANNER;
  bool bannerOnBottom = true;

 protected:
  virtual bool IsVisibleImpl() const = 0;
  virtual bool IsLoadableImpl() const = 0;
  virtual bool IsLoadedImpl() const = 0;
  virtual bool IsHiddenImpl() const = 0;

  AdManagerCallbackListener admanagerCallback;
};

// The values index the name table of ToText, from None at 0 to Show at 4. A new status needs a
// name at the same position, or ToText throws std::out_of_range or returns a wrong name.
enum class FullScreenStatus { None, Init, Loading, Loaded, Show };
std::string ToText(FullScreenStatus status);

class Interstitial : public Tracked {
 public:
  using Status = FullScreenStatus;

  static std::unique_ptr<Interstitial> Create(const std::string& stype, std::string key1,
                                              std::vector<std::string> pID);

  virtual void Initialize() = 0;
  virtual void Load(AdCallback onLoaded = nullptr) = 0;
  // Opening and closing are reported separately here, whereas Video::Show takes a callback for the
  // closing alone.
  virtual void Show(std::string zone, Action onShown, AdCallback onClosed) = 0;
  virtual void Destroy() = 0;

  bool IsLoaded() const { return IsLoadedImpl(); }
  bool IsLoadable() const { return IsLoadableImpl(); }

  static constexpr AdType kAdType = AdType::INTERSTITIAL;

 protected:
  virtual bool IsLoadedImpl() const = 0;
  virtual bool IsLoadableImpl() const = 0;

  AdManagerCallbackListener admanagerCallback;
};

// A clip that pays when it is watched to its end.
class Video : public Tracked {
 public:
  using Status = FullScreenStatus;

  static std::unique_ptr<Video> Create(std::string stype, std::string key1, std::vector<std::string> pID);

  virtual void Destroy() = 0;
  virtual void Initialize() = 0;
  virtual void Load(AdCallback onLoaded = nullptr) = 0;
  virtual void Show(std::string zone, AdCallback onClosed) = 0;

  bool IsLoaded() const { return IsLoadedImpl(); }
  bool IsLoadable() const { return IsLoadableImpl(); }
  bool IsAvailable() const { return IsAvailableImpl(); }

  static constexpr AdType kAdType = AdType::VIDEO;
  // Video::Create sets this to the primary key once the object is built, so a constructor still
  // sees it empty.
  std::string zoneId;

 protected:
  virtual bool IsLoadedImpl() const = 0;
  virtual bool IsLoadableImpl() const = 0;
  virtual bool IsAvailableImpl() const = 0;

  AdManagerCallbackListener admanagerCallback;
};

}  // namespace Tarnwick::Promotion
