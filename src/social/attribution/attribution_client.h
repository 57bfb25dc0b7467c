#pragma once

#include <string>
#include <string_view>

#include "services/attribution/attribution.h"

// The game's side of the install-attribution service.
class AttributionClient {
 public:
  // Starts the service. With a callback object, it also asks for the conversion data and an invite link.
  static void init(const std::string& key, const std::string& callbackObject);
  // Dropped while the service has not started or tracking is off. The values keep their order.
  static void SendRichEvent(std::string_view eventName, const RichEventValues& values);
};
