/*
 * Wraps one parsed JSON value that copies of an asset share and none can change. The typed readers
 * go through Member, which puts a null in place of an absent name, so they need no test of their
 * own for absence.
 */
#include "core/util/settings_asset.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/storage/resources.h"

using nlohmann::json;

SettingsAsset::SettingsAsset(json content) : content(std::make_shared<const json>(std::move(content))) {}

SettingsAsset SettingsAsset::Load(std::string_view resource) {
  // A missing resource is read as an empty object and so is not logged as malformed.
  json content = engine::ParseJson(engine::Resources::TryRead(resource).value_or("{}"), false);
  if (!content.is_object()) Log::Error("The settings '{}' are malformed", resource);
  return SettingsAsset(std::move(content));
}

const json& SettingsAsset::Member(const char* name) const {
  // A null is neither boolean nor string, and a loop over it runs zero times, which gives the
  // fallback or an empty list.
  static const json absent;
  return content->contains(name) ? content->at(name) : absent;
}

bool SettingsAsset::Flag(const char* name, bool fallback) const {
  return Member(name).is_boolean() ? Member(name).get<bool>() : fallback;
}

std::string SettingsAsset::Text(const char* name) const {
  return Member(name).is_string() ? Member(name).get<std::string>() : "";
}

std::vector<std::string> SettingsAsset::Texts(const char* name) const {
  std::vector<std::string> texts;
  for (const json& item : Member(name)) {
    if (item.is_string()) texts.push_back(item.get<std::string>());
  }
  return texts;
}

std::vector<SettingsAsset> SettingsAsset::Entries(const char* name) const {
  std::vector<SettingsAsset> entries;
  // Each entry owns a copy and can outlive this asset.
  for (const json& item : Member(name)) entries.push_back(SettingsAsset(item));
  return entries;
}
