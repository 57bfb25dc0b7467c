#include "app/setting_table.h"

#include <limits>
#include <stdexcept>

#include "engine/prelude.h"
#include "platform/controlcentre/encryptor.h"
#include "services/http/curl_http_client.h"

namespace {

struct Setting {
  std::string_view key;
  std::string_view expected;
  // Tells whether the text is a valid value.
  std::function<bool(Settings&, std::string_view)> read;
};

Setting Text(std::string_view key, std::string Settings::* field, std::string_view expected = "a text",
             bool (*isValid)(std::string_view) = nullptr) {
  return {key, expected, [=](Settings& settings, std::string_view value) {
            settings.*field = value;
            return !isValid || isValid(value);
          }};
}

Setting Address(std::string_view key, std::string Settings::* field) {
  return Text(key, field, "an http or https address", [](std::string_view value) {
    return value.empty() || CurlHttpClient::IsWellFormed(std::string(value));
  });
}

Setting Switch(std::string_view key, bool Settings::* field) {
  return {key, "true or false", [=](Settings& settings, std::string_view value) {
            settings.*field = value == "true";
            return value == "true" || value == "false";
          }};
}

template <class Field>
Setting Number(std::string_view key, Field Settings::* field, std::string_view expected, int64_t low,
               int64_t high) {
  return {key, expected, [=](Settings& settings, std::string_view value) {
            const auto number = text::ParseInt64(value);
            settings.*field = static_cast<int32_t>(number.value_or(0));
            return number && *number >= low && *number <= high;
          }};
}

bool ReadNow(Settings& settings, std::string_view value) {
  return (settings.now = DateTime::Parse(value)).has_value();
}

bool IsGiven(std::string_view value) { return !value.empty(); }

bool IsTwoLetters(std::string_view value) {
  return value.size() == 2 &&
         std::ranges::all_of(text::ToLower(value), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsCipherKey(std::string_view value) {
  return value.empty() || (value.size() == Tarnwick::Encryptor::kKeySize &&
                           std::ranges::all_of(value, [](unsigned char c) { return c < 0x80; }));
}

std::vector<Setting> AllSettings() {
  return {
      Text("country", &Settings::country, "two letters, such as DE", IsTwoLetters),
      Text("language", &Settings::language, "a language, such as es", IsGiven),
      {"now", "a local time, such as 2026-03-02T09:30:00", ReadNow},
      Switch("online", &Settings::online),
      Switch("ads", &Settings::ads),
      Text("appId", &Settings::appId, "a text", IsGiven),
      Text("appVersion", &Settings::appVersion, "a text", IsGiven),
      Number("userLevel", &Settings::userLevel, "a 32-bit number", std::numeric_limits<int32_t>::min(),
             std::numeric_limits<uint32_t>::max()),
      Number("automationPort", &Settings::automationPort, "a port from 1 to 65535", 1, 65535),
      Address("googleStoreUrl", &Settings::googleStoreUrl),
      Address("appleStoreUrl", &Settings::appleStoreUrl),
      Address("analyticsLogUrl", &Settings::analyticsLogUrl),
      Address("storePageUrl", &Settings::storePageUrl),
      Address("impressionUrl", &Settings::impressionUrl),
      Address("clickUrl", &Settings::clickUrl),
      Address("controlCentreUrl", &Settings::controlCentreUrl),
      Text("controlCentreKey", &Settings::controlCentreKey, "16 ASCII characters", IsCipherKey),
      Address("helpSiteUrl", &Settings::helpSiteUrl),
  };
}

}  // namespace

// The value stays out of the message: it may be a secret.
void ApplySetting(Settings& settings, std::string_view key, std::string_view value) {
  const std::vector<Setting> all = AllSettings();
  const auto setting = std::ranges::find(all, key, &Setting::key);
  if (setting == all.end()) throw std::invalid_argument(fmt::format("unknown setting '{}'", key));
  if (!setting->read(settings, value)) {
    throw std::invalid_argument(fmt::format("the setting '{}' must be {}", key, setting->expected));
  }
}
