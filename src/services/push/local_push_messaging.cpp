/*
 * Answers a token request with a posted event and passes on the messages of an inbox that the
 * first request opens.
 */
#include "services/push/local_push_messaging.h"

#include "engine/prelude.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "services/device/device.h"
#include "services/owner_file.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

std::string StoredOrNewToken() {
  const auto file = Settings::Current().dataDir / LocalPushMessaging::kTokenFile;
  std::string token(text::Trim(ReadKeptFile(file).value_or("")));
  if (!token.empty()) return token;
  token = "local:" + Services::Get<Device>().NewGuid();
  // A failed write still yields a usable token, but the next request will then make up a different
  // one.
  if (!StoreDataFile(file, token, engine::files::Access::OWNER_ONLY)) {
    Log::Warning("Cannot write to {}", file.string());
  }
  return token;
}

}  // namespace

void LocalPushMessaging::RequestToken() {
  // One inbox serves all requests; a second would raise messages twice.
  if (!inbox) OpenInbox();
  engine::Application::Post([self = Ref(this)] {
    if (self) self->OnTokenReceived.Raise(StoredOrNewToken());
  });
}

void LocalPushMessaging::OpenInbox() {
  Object& object = Object::Create("PushInbox");
  object.KeepAcrossScenes();
  inbox = object.Add<PushInbox>();
  inbox->OnMessage.Add(*this, [this](const std::string& topic, const PushMessage& message) {
    // Topics are checked on arrival, so subscribing takes effect for the next message.
    if (topic.empty() || topics.contains(topic)) OnMessageReceived.Raise(message);
  });
}
