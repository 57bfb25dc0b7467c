#pragma once

#include <map>
#include <string>
#include <string_view>

// The game's side of the install-attribution service.
class AttributionClient {
 public:
  // Starts the service. With a callback object, it also asks for the conversion data and an invite link.
  static void init(const std::string& key, const std::string& callbackObject);
  // Dropped while the service has not started or tracking is off.
  static void SendRichEvent(std::string_view eventName, const std::map<std::string, std::string>& values);
};
