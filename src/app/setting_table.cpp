/*
 * Turns a key and a text into one assigned field of Settings. A table row joins the key, the
 * phrase for the error message and a reader that stores the value and tells whether it was valid.
 * ApplySetting finds the row, runs its reader and throws when there is no row or the reader says
 * no. Readers store first and judge afterwards, so after a throw the field may already have
 * changed.
 */
#include "app/setting_table.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/prelude.h"
#include "platform/controlcentre/encryptor.h"
#include "services/http/curl_http_client.h"

namespace {

struct Setting {
  std::string_view key;
  // Completes the sentence "the setting '...' must be ...", so it has to read on from there.
  std::string_view expected;
  // Tells whether the text is a valid value.
  std::function<bool(Settings&, std::string_view)> read;
};

// Without a check every text is accepted, the empty one too.
Setting Text(std::string_view key, std::string Settings::* field, std::string_view expected = "a text",
             bool (*isValid)(std::string_view) = nullptr) {
  return {key, expected, [=](Settings& settings, std::string_view value) {
            settings.*field = value;
            return !isValid || isValid(value);
          }};
}

// An empty address passes, so a setting can be blanked.
Setting Address(std::string_view key, std::string Settings::* field) {
  return Text(key, field, "an http or https address", [](std::string_view value) {
    return value.empty() || CurlHttpClient::IsWellFormed(std::string(value));
  });
}

Setting Switch(std::string_view key, bool Settings::* field) {
  return {key, "true or false", [=](Settings& settings, std::string_view value) {
            // The match is exact: "True" stores false and is then refused.
            settings.*field = value == "true";
            return value == "true" || value == "false";
          }};
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Digits, after a minus at most: nothing around them.
std::optional<int64_t> WholeNumber(std::string_view value) {
  // The sign is set aside for the check alone. "-12" is tested as "12", while "-" leaves an empty
  // text and fails, as do "+5" and "--5".
  if (!IsDigits(value.starts_with('-') ? value.substr(1) : value)) return {};
  return text::ParseInt64(value);
}

// The limits are 64 bits wide so that a range may go beyond int32_t. For userLevel 4294967295 is
// within range, and the cast below turns it into -1.
template <class Field>
Setting Number(std::string_view key, Field Settings::* field, std::string_view expected, int64_t low,
               int64_t high) {
  return {key, expected, [=](Settings& settings, std::string_view value) {
            const auto number = WholeNumber(value);
            settings.*field = static_cast<int32_t>(number.value_or(0));
            return number && *number >= low && *number <= high;
          }};
}

// Z, or a sign and hours, with minutes after them or after a colon.
std::optional<TimeSpan> ZoneOffset(std::string_view text) {
  // "+09:00" becomes "0900" and then 9 * 60 + 0 = 540 minutes; "-0330" becomes 210 minutes,
  // negated at the end.
  if (text == "Z") return TimeSpan();
  if (!text.starts_with('+') && !text.starts_with('-')) return {};
  std::string digits(text.substr(1));
  // The colon is dropped just from between two pairs of characters, so "+9:00" keeps its colon and
  // is refused below.
  if (digits.size() == 5 && digits[2] == ':') digits.erase(2, 1);
  if (digits.size() == 2) digits += "00";
  if (digits.size() != 4 || !IsDigits(digits)) return {};
  const int hours = std::stoi(digits.substr(0, 2));
  const int minutes = std::stoi(digits.substr(2));
  if (hours > 23 || minutes > 59) return {};
  const TimeSpan offset = TimeSpan::Minutes(hours * 60 + minutes);
  return text.starts_with('-') ? TimeSpan() - offset : offset;
}

// A time with an offset names a moment, and the game starts at that moment: its local time is what this
// machine's clock shows then, as at every start, so that the game's own time and its local time agree.
std::optional<DateTime> StartTime(std::string_view value) {
  if (value != text::Trim(value)) return {};
  const size_t time = value.find_first_of(" T");
  // The search starts at the separator because the date has hyphens of its own. In
  // "2026-03-02T09:30:00+09:00" the T is at 10 and the offset at 19. Without a separator the whole
  // text is parsed as it stands.
  const size_t offset = time == value.npos ? value.npos : value.find_first_of("Z+-", time);
  if (offset == value.npos) return DateTime::Parse(value);
  const auto written = DateTime::Parse(value.substr(0, offset));
  const auto shift = ZoneOffset(value.substr(offset));
  if (!written || !shift) return {};
  // Local time less its offset is UTC: 09:30 at +09:00 is 00:30, which is then converted to this
  // machine's zone.
  return (*written - *shift).ToLocal();
}

// A text that cannot be read leaves the setting without a value.
bool ReadNow(Settings& settings, std::string_view value) {
  return (settings.now = StartTime(value)).has_value();
}

bool IsGiven(std::string_view value) { return !value.empty(); }

// Those that the game has texts in, and those of the platform's tables (core/localization/locale.cpp); any
// other would be shown as English.
bool IsGamesLanguage(std::string_view value) {
  constexpr std::array<std::string_view, 9> kLanguages{"en", "es", "pt", "da", "de", "nb", "nn", "no", "sv"};
  return std::ranges::find(kLanguages, value) != kLanguages.end();
}

// Either case passes, and the text is stored as it was typed.
bool IsTwoLetters(std::string_view value) {
  return value.size() == 2 &&
         std::ranges::all_of(text::ToLower(value), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The characters are taken as unsigned because a signed char above 0x7F is negative and would pass
// the comparison.
bool IsCipherKey(std::string_view value) {
  return value.empty() || (value.size() == Tarnwick::Encryptor::kKeySize &&
                           std::ranges::all_of(value, [](unsigned char c) { return c < 0x80; }));
}

// A key is known by having a row here. The phrase in a row must agree with its check, since
// nothing compares the two.
std::vector<Setting> AllSettings() {
  return {
      Text("country", &Settings::country, "two letters, such as DE", IsTwoLetters),
      Text("language", &Settings::language, "one of en, es, pt, da, de, nb, nn, no and sv", IsGamesLanguage),
      {"now",
       "a local time, such as 2026-03-02T09:30:00, or one with its offset, such as 2026-03-02T09:30:00+09:00",
       ReadNow},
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
