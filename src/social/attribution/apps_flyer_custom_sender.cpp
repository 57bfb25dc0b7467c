/*
 * Builds a postback's query from parameters and sends it in a coroutine. Both Send methods let
 * Complete fill in the fixed values and check the rest, have Postback write the query and the log
 * text side by side, and hand the query to SendEventLog with the base address from the settings.
 * An incomplete set is logged and goes no further.
 */
#include "social/attribution/apps_flyer_custom_sender.h"

#include "core/tasks/task_manager.h"
#include "platform/core/platform.h"
#include "platform/native/native_interface.h"
#include "services/device/device.h"
#include "services/http/http_client.h"
#include "services/http/url_escape.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

constexpr std::string_view kAppId = "appid";
constexpr std::array<std::string_view, 8> kRequiredKeys = {
    kAppId, "af_siteid", "af_ad", "pid", "af_cost_model", "af_cost_currency", "af_cost_value", "c"};

// The three fixed values replace whatever the caller gave and are set before the check. Of the
// eight required keys the caller must therefore supply five: appid, af_siteid, af_ad,
// af_cost_value and c.
bool Complete(PostbackParameters& ps) {
  ps.Set("pid", "tarnwick");
  ps.Set("af_cost_model", "CPI");
  ps.Set("af_cost_currency", "USD");
  return AppsFlyerCustomSender::ValidateParameters(ps);
}

// A postback's query, and the same in readable form for the log.
struct Postback {
  // An app id of 123 gives the label "id123" and the query "id123?", to which Add appends parts
  // such as "&pid=tarnwick".
  explicit Postback(const std::string& appId)
      : isNumeric(appId.find_first_of("0123456789") != std::string::npos),
        label((isNumeric ? "id" : "") + appId),
        query(EscapeUrl(label) + "?") {}

  // The value is escaped for the query alone. The label takes it raw, and the separator shows up
  // just there.
  void Add(std::string_view key, std::string_view value, std::string_view separator) {
    query += fmt::format("&{}={}", key, EscapeUrl(value));
    label += fmt::format(" {}{}{}", key, separator, value);
  }

  void AddAll(const PostbackParameters& ps, std::string_view separator) {
    for (const auto& [key, value] : ps.entries) {
      // The app id already stands in front of the question mark.
      if (key != kAppId) Add(key, value, separator);
    }
  }

  // The order of these three matters: members are initialised as declared, label reads isNumeric,
  // and query reads label.
  bool isNumeric;
  std::string label;
  std::string query;
};

}  // namespace

const std::string* PostbackParameters::Find(std::string_view key) const {
  for (const auto& entry : entries) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

void PostbackParameters::Set(std::string_view key, std::string_view value) {
  // A new key is appended empty and filled by the loop below; a known key keeps its place.
  if (!Find(key)) entries.emplace_back(key, "");
  for (auto& entry : entries) {
    if (entry.first == key) entry.second = value;
  }
}

bool AppsFlyerCustomSender::ValidateParameters(const PostbackParameters& param) {
  for (const std::string_view key : kRequiredKeys) {
    if (param.Find(key)) continue;
    Log::Info("AppsFlyerCustomSender.ValidateParameters::paramters are invalid!!! ({})", key);
    return false;
  }
  return true;
}

void AppsFlyerCustomSender::SendCPImpressionEvent(PostbackParameters ps) {
  if (!Complete(ps))
    return Log::Info("AppsFlyerCustomSender.SendCPImpressionEvent::paramters are invalid!!!");
  // Complete has found the app id, so Find cannot give null here.
  Postback postback(*ps.Find(kAppId));
  postback.Add(postback.isNumeric ? "advertising_id" : "idfa",
               Tarnwick::NativeInterface::StaticAdvertiserIdentifier(), " : ");
  postback.AddAll(ps, " : ");
  Log::Info("AppsFlyerCustomSender.SendCPImpressionEvent::send to appsflyer. {}", postback.label);
  TaskManager::StartRoutine(SendEventLog(Settings::Current().impressionUrl, postback.query));
}

void AppsFlyerCustomSender::SendCPClickEvent(PostbackParameters ps) {
  if (!Complete(ps)) return Log::Info("AppsFlyerCustomSender.SendCPClickEvent::parameters are invalid!!!");
  Postback postback(*ps.Find(kAppId));
  postback.AddAll(ps, ":");
  Log::Info("AppsFlyerCustomSender.SendCPClickEvent::send to appsflyer. {}", postback.label);
  TaskManager::StartRoutine(SendEventLog(Settings::Current().clickUrl, postback.query));
}

// Both texts are taken by value because the coroutine runs on over later frames, when the caller's
// strings may be gone.
Routine AppsFlyerCustomSender::SendEventLog(std::string url, std::string param) {
  if (url.empty() || !Services::Get<Device>().IsOnline()) co_return;
  if (!Tarnwick::Platform::MayReport()) {
    Log::Info("PERANLight.SendLog GDPR not agreed");
    co_return;
  }
  if (!url.ends_with('/')) url += '/';
  // The reply is polled once a frame. Its error text is logged, and a failed request is not sent
  // again.
  const auto reply = Services::Get<HttpClient>().Start({url + param});
  while (!*reply) co_await NextFrame{};
  Log::Info("AppsFlyerCustomSender.SendLog result : {}", (*reply)->error);
}
