#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/pref_store.h"
#include "engine/time/date_time.h"

namespace engine {

class PrefStore;

// The player's saved state: int, float and text values by key. Changes stay in memory until they are flushed.
//
// Every stored value is read through `Read`, or one of the typed reads made from it. A key that is absent
// reads as nothing, or the fallback. A stored value that its read cannot take (of another kind, out of range,
// a text that does not parse) is damage: the last good copy's value takes its place where the same read takes
// that, and otherwise the key is removed and the read gives nothing. Either way the save of this run is never
// kept as the last good one.
class Prefs {
 public:
  // A mark is read by its presence: a value of any kind, even one that nothing reads, counts as set, since a
  // mark lost would deliver a purchase or give a gift twice.
  static bool HasKey(std::string_view key);
  static std::vector<std::string> Keys();

  // A whole number beyond [lowest, highest] is damage.
  static std::optional<int> FindInt(std::string_view key, int lowest = INT_MIN, int highest = INT_MAX);
  static int GetInt(std::string_view key, int fallback = 0);
  // Takes a whole number too, as any number within a float's range.
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::optional<std::string> FindString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  // A text that is no date is damage.
  static std::optional<DateTime> GetDate(std::string_view key);

  // The text under `key` as `read` reads it into an optional; any other kind is damage.
  template <class ReadText>
  static auto ReadString(std::string_view key, ReadText read) -> decltype(read(std::string_view())) {
    return Read(key, [&read](const PrefValue& stored) {
      const auto* text = std::get_if<std::string>(&stored);
      return text ? read(std::string_view(*text)) : decltype(read(std::string_view()))();
    });
  }

  // The value under `key` as `take` takes it into an optional, with the damage path above.
  template <class Take>
  static auto Read(std::string_view key, Take take) -> decltype(take(std::declval<const PrefValue&>())) {
    const PrefValue* stored = Find(key);
    if (!stored) return {};
    if (auto value = take(*stored)) return value;
    const PrefValue* lastGood = LastGoodOfDamaged(key);
    decltype(take(*stored)) mended;
    if (lastGood) mended = take(*lastGood);
    Mend(key, mended ? lastGood : nullptr);
    return mended;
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
  // nothing. A value that is found damaged later in the run comes back from the copy that this one replaced.
  static void KeepAsLastGood();

  // Takes the values from `store` and keeps them there from now on. Without one they live in memory only.
  static void Open(std::unique_ptr<PrefStore> store);

 private:
  static const PrefValue* Find(std::string_view key);
  static const PrefValue* LastGoodOfDamaged(std::string_view key);
  // Puts the last good value back, or removes the key without one.
  static void Mend(std::string_view key, const PrefValue* lastGood);
};

}  // namespace engine
