#include "services/push/push_inbox.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/runtime/application.h"
#include "services/device/device.h"
#include "services/owner_file.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

namespace fs = std::filesystem;

constexpr float kPollSeconds = 1;

std::optional<fs::path> FirstMessageFile() {
  std::optional<fs::path> first;
  std::error_code failure;
  for (const auto& entry :
       fs::directory_iterator(Settings::Current().dataDir / PushInbox::kFolder, failure)) {
    const bool isMessage = entry.is_regular_file(failure) && entry.path().extension() == ".json";
    if (isMessage && (!first || entry.path() < *first)) first = entry.path();
  }
  return first;
}

PushMessage ReadMessage(const nlohmann::json& json) {
  PushMessage message;
  if (json.contains("data")) message.data = json["data"].get<PushMessage::Data>();
  if (json.contains("notification")) {
    message.notification = {json["notification"].value("title", ""), json["notification"].value("body", "")};
  }
  return message;
}

}  // namespace

Routine PushInbox::CoWatch() {
  while (true) {
    co_await RealSeconds{kPollSeconds};
    if (engine::Application::IsPaused() || !Services::Get<Device>().IsOnline()) continue;
    engine::Guarded([this] { DeliverNext(); });
  }
}

void PushInbox::DeliverNext() {
  const std::optional<fs::path> file = FirstMessageFile();
  if (!file) return;
  const std::optional<std::string> content = ReadOwnerFile(*file);
  // A file that stayed would be delivered again and again.
  if (std::error_code failure; !fs::remove(*file, failure) || !content) return;
  try {
    const auto json = engine::ParseJson(*content);
    OnMessage.Raise(json.value("topic", ""), ReadMessage(json));
  } catch (const nlohmann::json::exception&) {
    Log::Warning("{} is not a push message", file->filename().string());
  }
}
