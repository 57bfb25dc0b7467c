#include "services/event_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/prelude.h"
#include "services/settings.h"

namespace {

using Json = engine::OrderedJson;

Json ToJson(const EventFields& fields) {
  Json object = Json::object();
  for (const auto& [key, value] : fields) object[key] = value;
  return object;
}

}  // namespace

EventFile::EventFile(std::string_view fileName, uintmax_t limit)
    : path(Settings::Current().dataDir / fileName), limit(limit) {}

bool EventFile::Append(std::string_view name, const EventFields& params, const EventFields& context) {
  Json event = {
      {"name", name}, {"params", ToJson(params)}, {"time", Clock::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ")}};
  if (!context.empty()) event["context"] = ToJson(context);
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  MakeRoom(line.size());
  if (stream << line << std::flush) {
    size += line.size();
    return true;
  }
  if (!std::exchange(hasWarned, true)) Log::Warning("Cannot write to {}", path.string());
  stream = {};
  return false;
}

void EventFile::MakeRoom(size_t bytes) {
  std::error_code failure;
  if (!stream.is_open()) {
    size = std::filesystem::file_size(path, failure);
    if (failure) size = 0;
  }
  if (size > 0 && size + bytes > limit) {
    stream = {};
    std::filesystem::rename(path, path.string() + ".1", failure);
    size = 0;
  }
  if (stream.is_open()) return;
  stream.open(path, std::ios::app | std::ios::binary);
  // Events carry the player's ids, and one of them the push token.
  using std::filesystem::perms;
  std::filesystem::permissions(path, perms::owner_read | perms::owner_write, failure);
}
