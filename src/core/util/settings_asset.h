#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/prelude.h"

// A JSON resource that configures a part of the game. A member that is absent or of another type reads as its
// default, and so does every member of an asset that is missing or malformed.
class SettingsAsset {
 public:
  static SettingsAsset Load(std::string_view resource);

  bool Flag(const char* name, bool fallback) const;
  std::string Text(const char* name) const;
  std::vector<std::string> Texts(const char* name) const;
  std::vector<SettingsAsset> Entries(const char* name) const;

 private:
  explicit SettingsAsset(nlohmann::json content);
  const nlohmann::json& Member(const char* name) const;

  std::shared_ptr<const nlohmann::json> content;
};
