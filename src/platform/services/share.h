#pragma once

#include <string>

namespace TNCommon {

// Opens the maker's support and privacy pages: those of the setting `helpSiteUrl`, else the shipped ones.
class Share {
 public:
  static void SendFeedback();
  static void ShowPrivacyPolicyNotice();
  // The publisher's piece of the package name: "studio" in com.studio.game and in kr.co.studio.game.
  static std::string GetPubId();
};

}  // namespace TNCommon
