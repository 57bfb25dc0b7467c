#pragma once

#include "engine/prelude.h"
#include "monetisation/ads/ad_type.h"
#include "services/advertising/advertising.h"

namespace Tarnwick::Promotion {

inline constexpr const char* kOwnNetwork = "admob";

// A request that respects the player's choice about personalised ads.
AdRequest MakeAdRequest(std::string unitId);

// Tells the analytics and attribution services what happens to one unit's ads.
class AdReporter {
 public:
  AdReporter(AdType type, std::string networkInConfig)
      : type(type), networkInConfig(std::move(networkInConfig)) {}

  // The network that the reports name: "unknown" until an ad has loaded.
  const std::string& NetworkAdapterName() const { return networkAdapterName; }
  void Loaded(const Ad& ad);

  // Of a full-screen ad. The reports that follow are about this zone.
  void AskedToShow(std::string zone);
  void FailedToShow() const;
  void Opened() const;
  void Closed(bool isSuccess, bool didClick) const;

  void BannerClicked() const;
  void BannerClosed() const;

 private:
  void Impression(const std::string& status, std::optional<float> delay = std::nullopt) const;
  void Click(const std::string& typeName, const std::string& zoneName) const;

  AdType type;
  std::string networkInConfig;
  std::string networkAdapterName = "unknown";
  std::string targetZone = "banner";
  double showInvokeTime = 0;
};

}  // namespace Tarnwick::Promotion
