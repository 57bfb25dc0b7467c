/*
 * Answers requests for conversion data and invite links by messages to a named object, and appends
 * rich events to a file. Both requests check the connection first and reply through the same
 * posted path whether they succeed or fail.
 */
#include "services/attribution/local_attribution.h"

#include "engine/objects/world.h"
#include "engine/prelude.h"
#include "engine/runtime/application.h"
#include "services/device/device.h"
#include "services/http/url_escape.h"
#include "services/owner_file.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

constexpr const char* kOffline = "The device is offline";

// The receiver is looked up when the task runs, so one that is gone by then is skipped. The task
// keeps `message` as a bare pointer, so pass a literal.
void Answer(std::string objectName, const char* message, std::string argument) {
  engine::Application::Post([objectName = std::move(objectName), message, argument = std::move(argument)] {
    if (Object* receiver = engine::World::Find(objectName)) receiver->SendMessage(message, argument);
  });
}

}  // namespace

void LocalAttribution::RequestConversionData(const std::string& callbackObject) {
  if (!Services::Get<Device>().IsOnline())
    return Answer(callbackObject, "didReceiveConversionDataWithError", kOffline);
  const auto stored = ReadOwnerFile(Settings::Current().dataDir / kConversionFile);
  Answer(callbackObject, "didReceiveConversionData", stored.value_or(R"({"af_status":"Organic"})"));
}

void LocalAttribution::RequestInviteLink(const std::map<std::string, std::string>& parameters,
                                         const std::string& callbackObject) {
  if (!Services::Get<Device>().IsOnline())
    return Answer(callbackObject, "onInviteLinkGeneratedFail", kOffline);
  // Template "t1", app "game" and parameters a=1 and b=2 give "invite:t1?app=game&a=1&b=2". The
  // map puts the parameters in order of name.
  std::string link = fmt::format("invite:{}?app={}", EscapeUrl(inviteTemplate), EscapeUrl(appId));
  for (const auto& [name, value] : parameters)
    link += fmt::format("&{}={}", EscapeUrl(name), EscapeUrl(value));
  Answer(callbackObject, "onInviteLinkGenerated", link);
}

std::string LocalAttribution::AttributionId() {
  constexpr const char* kIdKey = "Attribution.Id";
  // Made at the first request and stored, so later runs get the same id.
  if (std::optional<std::string> stored = engine::Prefs::FindString(kIdKey)) return *stored;
  engine::Prefs::SetString(kIdKey, Services::Get<Device>().NewGuid());
  return engine::Prefs::GetString(kIdKey);
}

void LocalAttribution::SendRichEvent(std::string_view name, const RichEventValues& values) {
  if (!IsTracking()) return;
  file.Append(name, values,
              {{"app_id", appId}, {"device_id", deviceId}, {"attribution_id", AttributionId()}});
}
