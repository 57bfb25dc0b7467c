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
  bool isDamaged = false;
};
PerRun<State> state;

template <class T>
const T* Find(std::string_view key) {
  const auto found = state->values.find(key);
  return found == state->values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, PrefValue value) {
  const auto found = state->values.find(key);
  if (found != state->values.end() && found->second == value) return;
  state->changes[std::string(key)] = value;
  state->values[std::string(key)] = std::move(value);
}

bool Write(bool toDisk) {
  if (state->changes.empty() && !toDisk) return true;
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

int Prefs::GetInt(std::string_view key, int fallback) {
  const auto* value = Find<int64_t>(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<double>(key);
  return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                        : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<DateTime> Prefs::GetDate(std::string_view key) { return DateTime::Parse(GetString(key)); }

void Prefs::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, double{value}); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::DeleteKey(std::string_view key) {
  if (state->values.erase(std::string(key))) state->changes[std::string(key)] = std::nullopt;
}

void Prefs::DeleteAll() {
  for (const std::string& key : Keys()) DeleteKey(key);
}

bool Prefs::Flush() { return Write(false); }
bool Prefs::FlushToDisk() { return Write(true); }

void Prefs::KeepAsLastGood() {
  if (!state->store) return;
  if (state->isDamaged) return Log::Warning("A save that held a damaged value is not kept for restoring");
  state->store->KeepAsLastGood();
}

void Prefs::Open(std::unique_ptr<PrefStore> store) {
  state->values = store ? store->Load() : PrefValues();
  state->changes.clear();
  state->store = std::move(store);
  state->lastGood.reset();
  state->isDamaged = false;
}

std::optional<std::string> Prefs::LastGoodStringOfDamaged(std::string_view key) {
  state->isDamaged = true;
  if (!state->lastGood) state->lastGood = state->store ? state->store->LoadLastGood() : PrefValues();
  const auto found = state->lastGood->find(key);
  const auto* text = found == state->lastGood->end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? std::optional(*text) : std::nullopt;
}

void Prefs::Mend(std::string_view key, const std::optional<std::string>& lastGood) {
  if (lastGood) {
    Log::Warning("The stored {} could not be read; the last good copy's was put back", key);
    SetString(key, *lastGood);
  } else {
    Log::Warning("The stored {} could not be read, nor any copy of it, and was removed", key);
    DeleteKey(key);
  }
}

}  // namespace engine
