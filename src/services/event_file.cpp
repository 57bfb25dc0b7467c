/*
 * Writes each event as one line of JSON to a file in the data folder. Append puts name, params and
 * time into the object in that order, adds the context if there is one, and passes the finished
 * line to the AppendFile. The result tells whether the line was written.
 */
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
    : file(Settings::Current().dataDir / fileName, limit, 1) {}

bool EventFile::Append(std::string_view name, const EventFields& params, const EventFields& context) {
  Json event = {
      {"name", name}, {"params", ToJson(params)}, {"time", Clock::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ")}};
  if (!context.empty()) event["context"] = ToJson(context);
  // Without an indent the dump holds no line break, and one inside a text is escaped. Bytes that
  // are not UTF-8 are replaced, where the default would throw.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  if (file.Append(line)) return true;
  if (!std::exchange(hasWarned, true)) Log::Warning("Cannot write to {}", file.Path().string());
  return false;
}
