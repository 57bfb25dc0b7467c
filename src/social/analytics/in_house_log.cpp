/*
 * Builds the parts of an in-house log request that both fronts use: the opening path and query,
 * the closing time and the keyed encoding. A caller puts its own parameters between the first two.
 */
#include "social/analytics/in_house_log.h"

#include "platform/core/profile.h"
#include "platform/ext/string_ext.h"
#include "services/device/device.h"
#include "services/http/url_escape.h"
#include "services/services.h"

namespace in_house_log {

// The "?" is already in here, so whatever a caller appends has to start with "&".
std::string Sender::LogParam() const {
  using Tarnwick::Profile;
  constexpr const char* formatVersion = "2";
  const Device& device = Services::Get<Device>();
  return "log.xlg?a=" + appID + "&u=" + Profile::UUID() + "&aid=" + Profile::ADID() + "&v=" + version +
         prefix + "&f=" + formatVersion + "&s=" + storeType + "&o=" + EscapeUrl(device.OperatingSystem()) +
         "&d=" + EscapeUrl(device.Model()) + "&it=" + Profile::InstallTimeStr() +
         "&iv=" + Profile::InstallVersion() + prefix;
}

// Escaped because the text holds at least the space before "GMT".
std::string TimeParam() { return "&ts=" + EscapeUrl(Clock::UtcNow().Format() + " GMT"); }

std::string EncodeWithKey(std::string_view text, std::string_view key) {
  namespace StringExt = Tarnwick::StringExt;
  const std::u16string keyUnits = StringExt::ToUtf16(key);
  std::string bytes;
  for (const char16_t unit : StringExt::ToUtf16(text)) {
    // Each unit adds one byte, so bytes.size() is the index of the current unit: with a three-unit
    // key, the fourth unit meets the key's first again. An empty key skips the XOR and with it a
    // remainder by zero.
    bytes += static_cast<char>(keyUnits.empty() ? unit : unit ^ keyUnits[bytes.size() % keyUnits.size()]);
  }
  return StringExt::Base64Encode(bytes);
}

}  // namespace in_house_log
