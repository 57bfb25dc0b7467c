#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"

namespace engine {

class PrefStore;

// The player's saved state: int, float and text values by key. A key that is absent, or holds another
// type, reads as the fallback. Changes stay in memory until they are flushed.
class Prefs {
 public:
  static bool HasKey(std::string_view key);
  static std::vector<std::string> Keys();
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  // A text that is no date counts as absent.
  static std::optional<DateTime> GetDate(std::string_view key);

  // The text under `key` as `read` reads it into an optional. A stored text that it cannot read is damage:
  // the last good copy's text takes its place where `read` can read that, and otherwise the key is removed.
  // Either way the save of this run is never kept as the last good one.
  template <class Read>
  static auto ReadString(std::string_view key, Read read) -> decltype(read(std::string_view())) {
    auto value = read(GetString(key));
    if (value || !HasKey(key)) return value;
    const std::optional<std::string> lastGood = LastGoodStringOfDamaged(key);
    if (lastGood) value = read(*lastGood);
    Mend(key, value ? lastGood : std::nullopt);
    return value;
  }

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Stores the changes as one transaction, which survives a kill. After a failure, which is logged, they
  // are tried again at the next flush.
  static bool Flush();
  // A flush that also survives a power cut, and is slower.
  static bool FlushToDisk();

  // What is stored becomes what a damaged store is restored from. Called once the start has read the save,
  // so that a save that breaks the start never replaces the last good one; after a damaged value it does
  // nothing.
  static void KeepAsLastGood();

  // Takes the values from `store` and keeps them there from now on. Without one they live in memory only.
  static void Open(std::unique_ptr<PrefStore> store);

 private:
  static std::optional<std::string> LastGoodStringOfDamaged(std::string_view key);
  // Puts the last good text back, or removes the key without one.
  static void Mend(std::string_view key, const std::optional<std::string>& lastGood);
};

}  // namespace engine
