/*
 * Reads the consent dialogs' texts from a JSON resource; whatever is missing becomes an empty
 * string, which IsComplete then detects.
 */
#include "platform/consent/consent_setting.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/storage/resources.h"

TNConsentSetting TNConsentSetting::Load() {
  constexpr const char* kCompanyName = "Tarnwick";
  const auto table = engine::ParseJson(engine::Resources::TryRead(kCompanyName).value_or(""), false);
  // A key that is absent or holds something other than text gives "". That also covers a table
  // that is no object, since contains is false there.
  const auto read = [&table](const char* key) -> std::string {
    return table.contains(key) && table[key].is_string() ? table[key].get<std::string>() : "";
  };
  return {read("companyDisplayName"), read("termsOfServiceURL"), read("privacyPolicyURL"),
          read("advertisingPartnersURL"), read("emailAddressForCRM")};
}

// A single empty text makes the setting incomplete.
bool TNConsentSetting::IsComplete() const {
  return !companyDisplayName.empty() && !termsOfServiceURL.empty() && !privacyPolicyURL.empty() &&
         !advertisingPartnersURL.empty() && !emailAddressForCRM.empty();
}
