/*
 * Fetches this device's user level from the control centre and passes gift messages on to the
 * player. GetControlCenterInfo chooses between the EU default, a level from the settings and a
 * real request, whose answer goes through OnReply. Push messages come in through
 * OnFIRMessageReceived, and both roads end in InvokeMessageCallback. The flag isDataDownLoading is
 * raised before a request and lowered when OnReply ends, so requests never overlap.
 */
#include "platform/controlcentre/control_center.h"

#include "core/tasks/task_manager.h"
#include "engine/runtime/application.h"
#include "platform/controlcentre/encryptor.h"
#include "platform/controlcentre/tarnwick_request.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/http/url_escape.h"
#include "services/push/push_messaging.h"
#include "services/services.h"
#include "services/settings.h"

namespace Tarnwick {
namespace {

using StoreType = PlatformContext::StoreType;

constexpr const char* kPushIdx = "fbmessage";

// Also the subscriber under which the push handler is registered.
struct Client : Tracked {
  bool isSetUp = false;
  // Empty when there is nobody to ask.
  std::string requestParam;
};
PerRun<Client> client;

std::string PlatformCode(StoreType store) {
  if (store == StoreType::AppleStore) return "ap";
  if (store == StoreType::GoogleStore) return "go";
  if (store == StoreType::AmazonStore) return "az";
  Debugger::Assert(false, "storeType unknown : " + ToText(store));
  return "";
}

// Empty without a context, an address or a key of the right size. The size is checked here because
// Encryptor throws Failure for any other, and nothing on this path catches it.
std::string BuildRequestParam() {
  const Ref<PlatformContext> context = Platform::Info();
  if (!context || Settings::Current().controlCentreUrl.empty()) return "";
  if (Settings::Current().controlCentreKey.size() != Encryptor::kKeySize) {
    Debugger::LogWarning("The control centre is not asked, because controlCentreKey is not set");
    return "";
  }
  return TarnwickQuery::GetParametar({{"protocolVer", ControlCenter::protocolVersion},
                                      {"appId", context->appID},
                                      {"UUID", Profile::UUID()},
                                      {"aid", Profile::ADID()},
                                      {"it", Profile::InstallTimeStr()},
                                      {"iv", Profile::InstallVersion()},
                                      {"cv", NativeInterface::GetBundleVersion()},
                                      {"country", NativeInterface::GetCurrentLocaleID()},
                                      {"platform", PlatformCode(context->storeType)},
                                      {"device", "phone"}});
}

// Push can only be hooked up after the backend wait, so this runs as a routine of its own and does
// not hold up the profile request.
Routine CoRegisterFIRMessageReceived() {
  Routine backend = Platform::CoWaitForBackend();
  co_await backend;
  if (Platform::CheckAndFixedFirebase()) {
    Services::Get<PushMessaging>().OnMessageReceived.Add(*client, ControlCenter::OnFIRMessageReceived);
  } else {
    Debugger::Log("Can not use firebase at ControlCenter.CoRegisterFIRMessageReceived");
  }
}

// The flag is raised before the work, so later calls return at once. The parameters are therefore
// built once per run, and a locale that changes afterwards is not sent.
void SetUpOnce() {
  if (std::exchange(client->isSetUp, true)) return;
  client->requestParam = BuildRequestParam();
  TaskManager::StartRoutine(CoRegisterFIRMessageReceived());
}

// Applies only when no address is set. With an address but a bad key the level stays as it is. The
// level is copied into the posted task, which may run after this function has returned.
void AnswerFromSettings() {
  const Settings& settings = Settings::Current();
  if (settings.controlCentreUrl.empty() && settings.userLevel) {
    engine::Application::Post([level = *settings.userLevel] { Profile::SetUserLv(level); });
  }
}

// Without data, the visible notification becomes a text-only message. With data, title and desc
// must both be there, or the push is ignored; a missing idx becomes "fbmessage". The amount stays
// optional, since the gift code tells a missing amount from an unreadable one.
std::optional<ControlCenter::Msg> MsgOf(const PushMessage& message) {
  if (!message.data || message.data->empty()) {
    if (!message.notification) return std::nullopt;
    return ControlCenter::Msg{kPushIdx, message.notification->title, message.notification->body};
  }
  const auto entry = [&data = *message.data](const char* key) {
    return data.contains(key) ? std::optional(data.at(key)) : std::nullopt;
  };
  if (!entry("title") || !entry("desc")) return std::nullopt;
  return ControlCenter::Msg{.idx = entry("idx").value_or(kPushIdx),
                            .title = *entry("title"),
                            .desc = *entry("desc"),
                            .item = entry("item").value_or(""),
                            .amount = entry("amount"),
                            .url = entry("url").value_or("")};
}

}  // namespace

void ControlCenter::GetControlCenterInfo() {
  // Done before the online check, so that push is registered even when the game starts offline.
  SetUpOnce();
  if (!Services::Get<Device>().IsOnline()) return;
  if (*isDataDownLoading) return Debugger::Log("ControlCenter.GetControlCenterInfo isDataDownLoading");
  if (Platform::IsEU()) {
    Profile::SetUserLv(Profile::DEFAULT_USER_LV);
    return Debugger::Log("ControlCenter.GetControlCenterInfo set default profile for eu");
  }
  if (client->requestParam.empty()) return AnswerFromSettings();
  *isDataDownLoading = true;
  TarnwickRequest::GET(
      JoinUrl(Settings::Current().controlCentreUrl, "/api/v1/profile?data=" + client->requestParam), OnReply);
}

void ControlCenter::OnReply(const std::string& json) {
  // Lowered on every way out, early returns included; otherwise no further request could start in
  // this run. As it stays up during the loop below, a message handler that calls
  // GetControlCenterInfo is turned away and cannot replace the data being read.
  const OnScopeExit done([] { *isDataDownLoading = false; });
  // An empty text means that the request failed, and the last reply is kept. An unreadable one
  // clears it.
  if (json.empty()) return;
  *data = ParseControlCenterInfo(json);
  if (!*data) return;
  const Data& reply = **data;
  if (reply.userLv) Profile::SetUserLv(*reply.userLv);
  for (const Msg& msg : reply.message) InvokeMessageCallback(msg);
}

// The message is copied into the task, as the caller's may be gone when the main thread gets to
// it. Earlier marks are not looked up here, unlike in ValidateMessage, so several pushes under the
// shared "fbmessage" can each be shown.
void ControlCenter::OnFIRMessageReceived(const PushMessage& message) {
  TaskManager::ExecuteOnMainThread([message] {
    if (const auto msg = MsgOf(message); msg && HasUsableIdx(*msg)) InvokeMessageCallback(*msg);
  });
}

}  // namespace Tarnwick
