/*
 * Converts between JSON and the text kept in a preference, and turns a JSON failure on reading
 * into a warning.
 */
#include "core/util/prefs_serializer.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "platform/ext/string_ext.h"

std::string PrefsSerializer::Encode(const nlohmann::json& object) {
  return Tarnwick::StringExt::Base64Encode(object.dump());
}

void PrefsSerializer::Read(std::string_view encoded, const std::function<void(const nlohmann::json&)>& take) {
  // The conversion in take runs inside the try too, so JSON of the wrong shape leaves Decode with
  // an empty result.
  try {
    take(engine::ParseJson(Tarnwick::StringExt::Base64Decode(encoded).value_or("")));
  } catch (const nlohmann::json::exception& failure) {
    Log::Warning("A stored object cannot be read: {}", failure.what());
  }
}
