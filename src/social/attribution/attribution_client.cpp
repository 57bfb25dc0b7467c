#include "social/attribution/attribution_client.h"

#include "services/attribution/attribution.h"
#include "services/services.h"

void AttributionClient::init(const std::string& key) { Services::Get<Attribution>().Start(key); }

void AttributionClient::SendRichEvent(std::string_view eventName,
                                      const std::map<std::string, std::string>& values) {
  Services::Get<Attribution>().SendRichEvent(eventName, values);
}
