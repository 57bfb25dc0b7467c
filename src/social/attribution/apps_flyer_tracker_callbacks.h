#pragma once

#include "engine/prelude.h"

// Takes the attribution service's answers, which come as messages. The conversion data gives the campaign
// that led to this install, which becomes a user property of the analytics.
class AppsFlyerTrackerCallbacks final : public Component {
 public:
  static constexpr const char* kObjectName = "AppsFlyerTrackerCallbacks";

  static inline PerRun<std::string> inviteLink;

  const ClassTable& Class() const override;

 private:
  void didReceiveConversionData(const std::string& json);
  void onInviteLinkGenerated(const std::string& link) { *inviteLink = link; }
  void onInviteLinkGeneratedFail() {}
};
