/*
 * Answers typed reads and writes of keyed values from memory, and passes what changed to a store
 * in batches. Open fills the values; setting and deleting alter them and record the same step
 * among the changes, which a successful flush clears. A read whose stored value is refused goes on
 * to the last good copy and then to Mend, which sets or deletes like any caller, so the repair is
 * itself stored by the next flush.
 */
#include "engine/storage/prefs.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/pref_store.h"

namespace engine {
namespace {

struct State {
  PrefValues values;
  PrefChanges changes;
  std::unique_ptr<PrefStore> store;
  // Read from the last good copy once a value is found damaged.
  std::optional<PrefValues> lastGood;
  // Stays set until the next Open, even once the value is mended.
  bool isDamaged = false;
};
PerRun<State> state;

std::optional<float> TakeFloat(const PrefValue& stored) {
  const auto* whole = std::get_if<int64_t>(&stored);
  const auto* number = std::get_if<double>(&stored);
  if (whole) return static_cast<float>(*whole);
  // The comparison is false for NaN and the infinities, and keeps out doubles such as 1e39 that no
  // float can hold.
  if (number && std::abs(*number) <= std::numeric_limits<float>::max()) return static_cast<float>(*number);
  return std::nullopt;
}

std::optional<std::string> TakeString(const PrefValue& stored) {
  const auto* text = std::get_if<std::string>(&stored);
  return text ? std::optional(*text) : std::nullopt;
}

void Set(std::string_view key, PrefValue value) {
  const auto found = state->values.find(key);
  // Equality covers the kind too: a whole 1 over a stored 1.0 is a change, while the same value
  // again costs no write.
  if (found != state->values.end() && found->second == value) return;
  state->changes[std::string(key)] = value;
  state->values[std::string(key)] = std::move(value);
}

bool Write(bool toDisk) {
  // A flush to disk goes to the store even without changes, since earlier plain flushes may not
  // have reached the disk yet.
  if (state->changes.empty() && !toDisk) return true;
  // On failure the changes stay, to be joined by later ones. Without a store they are dropped, and
  // the values live on in memory.
  if (state->store && !state->store->Write(state->changes, toDisk)) return false;
  state->changes.clear();
  return true;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return state->values.contains(key); }

std::vector<std::string> Prefs::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : state->values) keys.push_back(key);
  return keys;
}

std::optional<int> Prefs::FindInt(std::string_view key, int lowest, int highest) {
  return Read(key, [lowest, highest](const PrefValue& stored) {
    const auto* number = std::get_if<int64_t>(&stored);
    // Compared before the cast, so a stored 4294967297 is refused and not cut down to 1.
    const bool isInRange = number && *number >= lowest && *number <= highest;
    return isInRange ? std::optional(static_cast<int>(*number)) : std::nullopt;
  });
}

int Prefs::GetInt(std::string_view key, int fallback) { return FindInt(key).value_or(fallback); }

float Prefs::GetFloat(std::string_view key, float fallback) {
  return Read(key, TakeFloat).value_or(fallback);
}

std::optional<std::string> Prefs::FindString(std::string_view key) { return Read(key, TakeString); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return FindString(key).value_or(std::string(fallback));
}

std::optional<DateTime> Prefs::GetDate(std::string_view key) {
  return ReadString(key, [](std::string_view text) { return DateTime::Parse(text); });
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
// A double holds each float exactly, so the value reads back unchanged.
void Prefs::SetFloat(std::string_view key, float value) { Set(key, double{value}); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::DeleteKey(std::string_view key) {
  // An absent key records nothing. One that was set and not yet flushed has its pending value
  // replaced by the deletion.
  if (state->values.erase(std::string(key))) state->changes[std::string(key)] = std::nullopt;
}

void Prefs::DeleteAll() {
  // Goes through a copy of the keys, as DeleteKey erases from the map that they come from.
  for (const std::string& key : Keys()) DeleteKey(key);
}

bool Prefs::Flush() { return Write(false); }
bool Prefs::FlushToDisk() { return Write(true); }

void Prefs::KeepAsLastGood() {
  if (!state->store) return;
  if (state->isDamaged) return Log::Warning("A save that held a damaged value is not kept for restoring");
  // A value that is first read later may be damaged too, and must still find the copy from before this one.
  if (!state->lastGood) state->lastGood = state->store->LoadLastGood();
  state->store->KeepAsLastGood();
}

void Prefs::Open(std::unique_ptr<PrefStore> store) {
  state->values = store ? store->Load() : PrefValues();
  // Changes not flushed by now are dropped, so they cannot leak into the new store.
  state->changes.clear();
  state->store = std::move(store);
  state->lastGood.reset();
  state->isDamaged = false;
}

const PrefValue* Prefs::Find(std::string_view key) {
  const auto found = state->values.find(key);
  // Points into the map, so it holds only until the key is deleted or the values are replaced.
  return found == state->values.end() ? nullptr : &found->second;
}

const PrefValue* Prefs::LastGoodOfDamaged(std::string_view key) {
  state->isDamaged = true;
  // Loaded once at most: an empty copy is remembered as well, and later damage does not read it
  // again.
  if (!state->lastGood) state->lastGood = state->store ? state->store->LoadLastGood() : PrefValues();
  const auto found = state->lastGood->find(key);
  return found == state->lastGood->end() ? nullptr : &found->second;
}

void Prefs::Mend(std::string_view key, const PrefValue* lastGood) {
  if (lastGood) {
    Log::Warning("The stored {} could not be read; the last good copy's was put back", key);
    Set(key, *lastGood);
  } else {
    Log::Warning("The stored {} could not be read, nor any copy of it, and was removed", key);
    DeleteKey(key);
  }
}

}  // namespace engine
