/*
 * Reports the life of an ad to the analytics and attribution services, and builds ad requests that
 * carry the consent state. Loaded fixes the network name and AskedToShow the zone and the start
 * time; the later reports read these fields, so those calls have to come first. Impression and
 * Click feed attribution, with impressions also going to a second log, while SendAdEvent feeds the
 * game analytics.
 */
#include "monetisation/ads/network/ad_reporter.h"

#include "platform/core/platform.h"
#include "services/analytics/game_analytics.h"
#include "services/services.h"
#include "social/analytics/peran_helper.h"
#include "social/attribution/attribution_client.h"

namespace Tarnwick::Promotion {
namespace {

using AdAction = GameAnalytics::AdAction;

void SendAdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement) {
  using enum GameAnalytics::AdKind;
  // Whatever is neither a video nor a banner counts as an interstitial, NONE included.
  const auto kind = type == AdType::VIDEO ? REWARDED_VIDEO : type == AdType::BANNER ? BANNER : INTERSTITIAL;
  Services::Get<GameAnalytics>().NewAdEvent(action, kind, network, placement);
}

}  // namespace

AdRequest MakeAdRequest(std::string unitId) {
  // "npa" is AdMob's request extra for non-personalised ads. It is "1" only for a player in the EU
  // who hasn't agreed; elsewhere it is "0" whatever the answer.
  const bool isImpersonal = Platform::IsEU() && !Platform::IsTargetingAdsAgreed();
  return {std::move(unitId), {{"npa", isImpersonal ? "1" : "0"}}};
}

void AdReporter::Loaded(const Ad& ad) {
  // When the configuration names the own network, the loaded ad tells which adapter served it; any
  // other configured name is reported as it stands.
  networkAdapterName = networkInConfig == kOwnNetwork ? ad.AdapterName() : networkInConfig;
  if (networkAdapterName.empty()) networkAdapterName = "unknown";
}

void AdReporter::AskedToShow(std::string zone) {
  targetZone = std::move(zone);
  // Opened subtracts this time: asked at 100.0 s and opened at 101.5 s, the ad reports a delay of
  // 1.5.
  showInvokeTime = Clock::RealTime();
  Impression("chance");
}

void AdReporter::FailedToShow() const {
  SendAdEvent(AdAction::FAILED_SHOW, type, networkAdapterName, targetZone);
}

void AdReporter::Opened() const {
  Impression("delay", static_cast<float>(Clock::RealTime() - showInvokeTime));
}

// SHOW is sent even when isSuccess is false; only the impression's status tells the two apart. A
// reward needs both a video and success, and an interstitial never reports one.
void AdReporter::Closed(bool isSuccess, bool didClick) const {
  const bool isVideo = type == AdType::VIDEO;
  Impression(isSuccess ? "success" : "fail");
  // A video's click carries a fixed zone name here, while the analytics event below still names
  // the real zone.
  if (didClick) Click(isVideo ? "rewardvideo" : "interstitial", isVideo ? "rewardvideo" : targetZone);
  SendAdEvent(AdAction::SHOW, type, networkAdapterName, targetZone);
  if (didClick) SendAdEvent(AdAction::CLICKED, type, networkAdapterName, targetZone);
  if (isVideo && isSuccess) SendAdEvent(AdAction::REWARD_RECEIVED, type, networkAdapterName, targetZone);
}

void AdReporter::BannerClicked() const { Impression("delay", 0); }

// The click is counted at this point; BannerClicked sends just an impression with a delay of 0.
void AdReporter::BannerClosed() const {
  Impression("success");
  Click("banner", "banner");
  SendAdEvent(AdAction::CLICKED, type, networkAdapterName, "");
}

void AdReporter::Impression(const std::string& status, std::optional<float> delay) const {
  const bool isBanner = type == AdType::BANNER;
  EventValues values = {status, targetZone, networkAdapterName, type};
  RichEventValues rich = {{"ad_status", status},
                          {"ad_zone", targetZone},
                          {"ad_network", networkAdapterName},
                          {"ad_type", isBanner ? "banner" : ToText(type)}};
  // The plain list is positional, so the optional delay must go last, as the fifth value.
  if (delay) values.emplace_back(*delay);
  // A banner's delay goes into the plain list alone: BannerClicked adds 0 there, but no "ad_delay"
  // here.
  if (delay && !isBanner) rich.emplace_back("ad_delay", text::ToText(*delay));
  PERANHelper::logEvent("impression", values);
  AttributionClient::SendRichEvent("impression", rich);
}

void AdReporter::Click(const std::string& typeName, const std::string& zoneName) const {
  AttributionClient::SendRichEvent(
      "af_ad_clicked", {{"ad_type", typeName}, {"ad_network", networkAdapterName}, {"ad_zone", zoneName}});
}

}  // namespace Tarnwick::Promotion
