#pragma once

#include "engine/prelude.h"

// The parameters of a postback, in the order in which their keys were first set.
struct PostbackParameters {
  const std::string* Find(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);

  std::vector<std::pair<std::string, std::string>> entries;
};

// Tells the attribution service over HTTP that a cross-promotion was seen or tapped. Without an address in
// the settings, offline, or without the player's consent, a postback is dropped.
class AppsFlyerCustomSender {
 public:
  static void SendCPImpressionEvent(PostbackParameters ps);
  static void SendCPClickEvent(PostbackParameters ps);
  static bool ValidateParameters(const PostbackParameters& param);
  static Routine SendEventLog(std::string url, std::string param);
};
