#pragma once

#include <string>

// The content of the resource "invite".
struct AppsFlyerInviteInfo {
  static bool HaveMetaFile();
  // Empty, after a warning, when the resource cannot be read.
  static AppsFlyerInviteInfo LoadFromFile();

  // The id of the invite link's template.
  std::string key;
  std::string name, title, amount, content, linkid;
};
