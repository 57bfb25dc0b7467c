#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/prelude.h"

// Keeps a whole object in one preference, as the Base64 text of its JSON. It takes every type that converts
// to and from JSON; the caller includes the JSON library.
class PrefsSerializer {
 public:
  static std::string Encode(const nlohmann::json& object);
  static void Save(std::string_view key, const nlohmann::json& object) {
    Prefs::SetString(key, Encode(object));
  }

  // Nothing for a text that holds no T.
  template <class T>
  static std::optional<T> Decode(std::string_view encoded) {
    std::optional<T> object;
    Read(encoded, [&object](const auto& json) { object = json.template get<T>(); });
    return object;
  }

  template <class T>
  static std::optional<T> Load(std::string_view key) {
    return Prefs::ReadString(key, [](std::string_view encoded) { return Decode<T>(encoded); });
  }

 private:
  static void Read(std::string_view encoded, const std::function<void(const nlohmann::json&)>& take);
};
