/*
 * Passes calls on to the attribution service in the order that init lays down: the invite template
 * first, then the start, then the requests.
 */
#include "social/attribution/attribution_client.h"

#include "services/attribution/attribution.h"
#include "services/services.h"
#include "social/attribution/apps_flyer_invite_info.h"

void AttributionClient::init(const std::string& key, const std::string& callbackObject) {
  auto& service = Services::Get<Attribution>();
  if (AppsFlyerInviteInfo::HaveMetaFile()) service.SetInviteTemplate(AppsFlyerInviteInfo::LoadFromFile().key);
  service.Start(key);
  // An empty name means that nobody listens, so neither the conversion data nor an invite link is
  // requested.
  if (callbackObject.empty()) return;
  service.RequestConversionData(callbackObject);
  service.RequestInviteLink({{"channel", "Visit"}}, callbackObject);
}

void AttributionClient::SendRichEvent(std::string_view eventName, const RichEventValues& values) {
  Services::Get<Attribution>().SendRichEvent(eventName, values);
}
