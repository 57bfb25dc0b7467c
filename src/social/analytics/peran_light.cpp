/*
 * Offers event and in-house log calls that need no component, by way of the same sink and request
 * format as PERANHelper. It holds a data set tag of its own, so a tag set on PERANHelper does not
 * reach it, and SetPrefix has to be called here too.
 */
#include "social/analytics/peran_light.h"

#include "platform/core/platform_context.h"
#include "platform/native/native_interface.h"
#include "services/http/http_client.h"
#include "services/services.h"
#include "social/analytics/firebase_analytics_helper.h"
#include "social/analytics/in_house_log.h"

namespace {

PerRun<std::string> dataSetPrefix;

// Gathered afresh for each entry, so it needs no earlier setup. The values follow the order of
// Sender's fields, and the app id is the last part of the bundle identifier: "com.example.game"
// gives "game".
in_house_log::Sender ThisSender() {
  using Tarnwick::NativeInterface;
  return {text::Split(NativeInterface::GetBundleIdentifier(), '.').back(),
          NativeInterface::GetBundleVersion(), ToText(PlatformContext::StoreType::GoogleStore),
          *dataSetPrefix};
}

}  // namespace

void PERANLight::logEvent(std::string_view eventName, const EventValues& ps) {
  FirebaseAnalyticsHelper::logEvent(eventName, ps);
  Log::Write(engine::LogLevel::INFO, DescribeEvent("PERANLight.logEvent:", eventName, ps));
}

void PERANLight::SetPrefix(std::string prefix) { *dataSetPrefix = std::move(prefix); }

void PERANLight::SendLog(const std::string& url, const std::string& param) {
  // An offline entry is dropped, as there is no queue here like that of PERANHelper.
  if (!Services::Get<Device>().IsOnline()) return;
  const std::string logParam = ThisSender().LogParam();
  Log::Info("PERANLight.SendLog logParam : {} Param : {}", logParam, param);
  Services::Get<HttpClient>().Send({url + logParam + param + in_house_log::TimeParam()}, nullptr);
}

std::string PERANLight::EncodeWithKey(std::string_view text, std::string_view key) {
  return in_house_log::EncodeWithKey(text, key);
}
