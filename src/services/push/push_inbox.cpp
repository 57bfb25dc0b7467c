/*
 * Polls a folder and raises its messages as events. CoWatch sets the pace and skips its turn while
 * paused or offline; DeliverNext takes at most one file per turn, removes it and only then raises
 * it.
 */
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

// The names come sorted.
std::optional<std::string> FirstMessageName(const engine::files::OpenFolder& inbox) {
  for (const std::string& name : inbox.Names()) {
    if (name.ends_with(".json")) return name;
  }
  return std::nullopt;
}

PushMessage ReadMessage(const nlohmann::json& json) {
  PushMessage message;
  // An absent member leaves its optional empty, which differs from an empty map.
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
    // Skipping leads back to the wait above, so the loop does not spin, and the files stay where
    // they are.
    if (engine::Application::IsPaused() || !Services::Get<Device>().IsOnline()) continue;
    engine::Guarded([this] { DeliverNext(); });
  }
}

void PushInbox::DeliverNext() {
  const engine::files::OpenFolder inbox = DataFolderOf(Settings::Current().dataDir / kFolder / "message");
  const std::optional<std::string> name = FirstMessageName(inbox);
  if (!name) return;
  const fs::path file = inbox.Path() / *name;
  // Read before the removal below, after which the content is gone from the folder.
  const std::optional<std::string> content = ReadOwnerFile(file);
  // What stayed would come first again and again; a folder, which cannot be removed, goes aside.
  if (!inbox.Remove(*name) && !inbox.SetAside(*name)) return;
  if (!content) return;
  try {
    const auto json = engine::ParseJson(*content);
    // The file has left its place by now, so a message that fails here is not tried again.
    OnMessage.Raise(json.value("topic", ""), ReadMessage(json));
  } catch (const nlohmann::json::exception&) {
    // Valid JSON of the wrong shape ends here too, such as an array or a topic that is a number.
    Log::Warning("{} is not a push message", *name);
  }
}
