/*
 * Keeps the texts by key, read from JSON tables. Each load lays its entries over those already
 * held, so keys that the new table lacks keep their earlier text. The listeners are then told,
 * even when the table gave nothing.
 */
#include "core/localization/localization_manager.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/storage/resources.h"

namespace {

struct LocalizationData {
  std::string key;
  std::string text;
};

// A malformed table counts as missing.
std::vector<LocalizationData> ReadTable(const std::string& resource) {
  const std::optional<std::string> content = engine::Resources::Read(resource);
  if (!content) return {};
  try {
    // Handed over only when the whole table has been read, so one entry without a key discards
    // them all; a missing text just reads as empty.
    std::vector<LocalizationData> entries;
    for (const auto& entry : engine::ParseJson(*content).get<nlohmann::json::array_t>()) {
      entries.push_back({entry.at("key").get<std::string>(), entry.value("text", "")});
    }
    return entries;
  } catch (const nlohmann::json::exception& failure) {
    Log::Error("The language table '{}' is malformed: {}", resource, failure.what());
    return {};
  }
}

}  // namespace

void LocalizationManager::LoadData(std::string_view tableName) {
  isLoaded = false;
  for (LocalizationData& entry : ReadTable(fmt::format("Localization/{0}", tableName))) {
    localizedText[entry.key] = std::move(entry.text);
  }
  // Listeners read the new texts here, while IsLoaded() is still false.
  OnUpdateLanguage.Raise();
  isLoaded = true;
}

std::string LocalizationManager::GetString(std::string_view key) const {
  const auto found = localizedText.find(key);
  return key.empty() || found == localizedText.end() ? kMissingText : found->second;
}
