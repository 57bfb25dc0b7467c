/*
 * Reports one promoted game's showings and clicks for attribution and opens its store page. Awake
 * builds the query from the game's id and ad name, SetZone fills in the zone, and Impress and
 * OnClick send it. The id and the name must be set before Awake, which copies them.
 */
#include "monetisation/crosspromotion/cross_promotion.h"

#include "monetisation/ads/ad_manager.h"
#include "monetisation/crosspromotion/cross_promotion_manager.h"
#include "platform/core/context.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"

const ClassTable& CrossPromotion::Class() const {
  static const ClassTable table = Describe<CrossPromotion>("CrossPromotion", Component::Class())
                                      .Property("App_id", &CrossPromotion::App_id)
                                      .Property("Af_siteid", &CrossPromotion::Af_siteid)
                                      .Property("Af_ad", &CrossPromotion::Af_ad)
                                      .Property("RepoName", &CrossPromotion::RepoName)
                                      .Property("Zone", &CrossPromotion::Zone)
                                      .Property("IsImpressed", &CrossPromotion::IsImpressed);
  return table;
}

std::string CrossPromotion::Af_siteid() const {
  const CrossPromotionManager* manager = CrossPromotionManager::Instance();
  // Without a manager the result is the bare prefix.
  return fmt::format("{}{}", prefix_siteid_android, manager ? manager->repositoryName : "");
}

// The sender fills the empty values; they stand here to fix the order of the query.
void CrossPromotion::Awake() {
  info.entries = {{"appid", App_id()},
                  {"af_siteid", Af_siteid()},
                  {"af_ad", af_ad},
                  {"pid", ""},
                  {"af_cost_model", ""},
                  {"af_cost_currency", ""},
                  {"af_cost_value", Af_cost_value()},
                  {"c", ""}};
}

void CrossPromotion::SetZone(std::string_view value) {
  zone = value;
  // Awake writes an empty "c", so a zone set before it would be missing from the query.
  info.Set("c", zone);
}

void CrossPromotion::Impress() {
  // The frame looks at this flag on each update; it keeps the event to one per showing, until
  // OnEnable clears it.
  isImpressed = true;
  Debugger::Log("Impress " + App_id());
  AppsFlyerCustomSender::SendCPImpressionEvent(info);
}

void CrossPromotion::OnClick() {
  Debugger::Log("OnClick " + App_id());
  Tarnwick::Context::AdManager()->SkipInterstitialOnce();
  AppsFlyerCustomSender::SendCPClickEvent(info);
  Tarnwick::NativeInterface::OpenStore(app_id_android);
}
