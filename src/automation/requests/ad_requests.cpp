// Ads on demand. An unknown type or method is logged, and the request still succeeds.
#include "automation/requests/requests.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "platform/diagnostics/debugger.h"

namespace TNA::Requests {
namespace {

using namespace Tarnwick::Promotion;

const std::vector<std::string> kNoPlacements{"none"};

// These units are not the ad manager's, and outlive the request that made them.
PerRun<std::vector<std::unique_ptr<Tracked>>> units;

template <class Unit>
Unit& KeepUnit(std::unique_ptr<Unit> unit) {
  return static_cast<Unit&>(*units->emplace_back(std::move(unit)));
}

void ShowBanner(Banner& banner) {
  banner.Initialize();
  banner.Load([&banner](bool isLoaded) {
    Log::Info("banner load : {}", text::ToText(isLoaded));
    if (isLoaded) banner.Show();
  });
}

void ShowInterstitial(Interstitial& interstitial, const std::string& network) {
  // A unit loads its next ad as one closes, and reports that to the same callback.
  interstitial.Load([&interstitial, network, hasShown = std::make_shared<bool>()](bool isLoaded) {
    Log::Info("interstitial load : {} res:{}", network, text::ToText(isLoaded));
    if (!isLoaded || std::exchange(*hasShown, true)) return;
    interstitial.Show("automation", nullptr, [network](bool wasClicked) {
      Log::Info("interstitial show : {} click:{}", network, text::ToText(wasClicked));
    });
  });
}

}  // namespace

JobResponse AdShow(const Parameters& params) {
  const std::string type = params.Text("adtype"), network = params.Text("network"), key = params.Text("key1");
  if (type == "banner") {
    ShowBanner(KeepUnit(Banner::Create(network, key, true)));
  } else if (type == "interstitial") {
    ShowInterstitial(KeepUnit(Interstitial::Create(network, key, kNoPlacements)), network);
  } else if (type == "video") {
    KeepUnit(Video::Create(network, key, kNoPlacements));
  } else {
    Debugger::LogError("Unknown adType: " + type);
  }
  return Responses::StringResponse();
}

JobResponse CallAdManagerMethod(const Parameters& params) {
  const std::string method = params.Text("mname"), type = params.Text("p1"), zone = params.Text("p2");
  if (method != "show_ad") {
    Debugger::LogError("Unknown method name in AdManagerV4 : " + method);
  } else if (type == "interstitial") {
    Tarnwick::Context::AdManager()->ShowInterstitial(zone, true);
  } else if (type == "video") {
    Tarnwick::Context::AdManager()->ShowVideo(zone);
  }
  return Responses::StringResponse(R"({"result":"False"})");
}

}  // namespace TNA::Requests
