#pragma once

#include <string>

// The maker's name and addresses, as the consent dialogs show them.
struct TNConsentSetting {
  // The table that is named after the company. What is missing or unreadable stays empty.
  static TNConsentSetting Load();

  bool IsComplete() const;

  std::string companyDisplayName;
  std::string termsOfServiceURL;
  std::string privacyPolicyURL;
  std::string advertisingPartnersURL;
  std::string emailAddressForCRM;
};
