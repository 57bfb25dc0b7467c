/*
 * Binds the network-neutral ad interfaces to their AdMob implementations. Each Create hands back
 * sole ownership of a new unit, which its caller still has to initialize and load. Callers hold
 * the interface type alone, so a different network would be chosen here.
 */
#include "monetisation/ads/ad_units.h"

#include "monetisation/ads/network/banner_impl.h"
#include "monetisation/ads/network/interstitial_impl.h"
#include "monetisation/ads/network/video_impl.h"
#include "platform/diagnostics/debugger.h"

namespace Tarnwick::Promotion {

std::string ToText(FullScreenStatus status) {
  constexpr std::array kNames = {"None", "Init", "Loading", "Loaded", "Show"};
  return kNames.at(static_cast<size_t>(status));
}

std::unique_ptr<Banner> Banner::Create(std::string stype, std::string key1, bool bannerOnBottom) {
  Debugger::Log("AdMobBannerImpl] Banner.Create");
  return std::make_unique<AdMobBannerImpl>(std::move(stype), bannerOnBottom, std::move(key1));
}

// The stype argument is ignored here, while the banner and the video pass theirs on.
std::unique_ptr<Interstitial> Interstitial::Create(const std::string& /*stype*/, std::string key1,
                                                   std::vector<std::string> pID) {
  return std::make_unique<AdMobInterstitialImpl>(std::move(key1), std::move(pID));
}

std::unique_ptr<Video> Video::Create(std::string stype, std::string key1, std::vector<std::string> pID) {
  // stype and key1 are copied, not moved, because the lines below still read them.
  auto video = std::make_unique<AdMobVideoImpl>(stype, key1, std::move(pID));
  video->zoneId = key1;
  Debugger::Log(fmt::format("{}:{}] Video.Create Done", stype, key1));
  return video;
}

}  // namespace Tarnwick::Promotion
