#include "core/data/context_holder.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <typeindex>

#include "core/data/json_file_system.h"
#include "core/util/singleton_component.h"
#include "engine/base/json_number.h"
#include "engine/base/json_text.h"

namespace {

using Stored = engine::OrderedJson;

// Each of these visits a record's fields in their stored order.
void VisitFields(Data::SaveData::Record& record, auto visit) {
  visit("currentPackageIndex", record.currentPackageIndex);
  visit("currentLevelIndex", record.currentLevelIndex);
  visit("itemMigration", record.itemMigration);
  visit("playPackIndex", record.playPackIndex);
  visit("playLevelIndex", record.playLevelIndex);
}

void VisitFields(Data::Pack::Record& record, auto visit) {
  visit("isClearPack", record.isClearPack);
  visit("isClearAnimation", record.isClearAnimation);
}

void VisitFields(Data::Level::Record& record, auto visit) {
  visit("isClear", record.isClear);
  visit("isClearAnimation", record.isClearAnimation);
  visit("starCount", record.starCount, Data::Level::Record::kMaxStars);
}

bool ReadField(const Stored& value, bool& field, int /*highest*/) {
  if (!value.is_boolean()) return false;
  field = value.get<bool>();
  return true;
}

// Every number in a record is an index or a count; an index beyond the database is clamped later, since a
// save may come from a larger one.
bool ReadField(const Stored& value, int& field, int highest) {
  const auto number = engine::WholeNumberIn(value, 0, highest);
  if (number) field = *number;
  return number.has_value();
}

// Nothing for a text that is no object, or holds a field of the wrong kind or beyond its range: that is
// damage, which a default in its place would hide. A field that is missing keeps its default.
template <class T>
std::optional<T> Parse(std::string_view storedText) {
  const Stored stored = engine::ParseJson<Stored>(storedText, false);
  if (!stored.is_object()) return std::nullopt;
  T record;
  bool isSound = true;
  VisitFields(record, [&](const char* name, auto& field, int highest = INT_MAX) {
    const auto found = stored.find(name);
    if (found != stored.end()) isSound = ReadField(*found, field, highest) && isSound;
  });
  return isSound ? std::optional(record) : std::nullopt;
}

// An entry without a key is told from the others by its address.
using HolderId = std::tuple<std::type_index, std::string, const void*>;
PerRun<std::map<HolderId, std::unique_ptr<IContextHolder>>> _instances;

template <class Entry>
auto& HolderOf(const Entry& entry) {
  using Holder = ContextHolder<typename Entry::Record>;
  auto& holder = (*_instances)[{typeid(Entry), entry.key, entry.key.empty() ? &entry : nullptr}];
  if (!holder) holder = std::make_unique<Holder>(entry.key);
  return static_cast<Holder&>(*holder);
}

}  // namespace

template <class T>
T& ContextHolder<T>::record() {
  if (!_cntx) LoadContext();
  return *_cntx;
}

template <class T>
bool ContextHolder<T>::LoadContext() {
  if (key.empty()) {
    Log::Warning("ContextHolder key is null for Type : {}", TypeName(typeid(T)));
    _cntx = T();
    return true;
  }
  std::optional<T> stored;
  Json::JsonFileSystem::LoadContext(key, [&stored](std::string_view text) {
    stored = Parse<T>(text);
    return stored.has_value();
  });
  _cntx = stored.value_or(T());
  return stored.has_value();
}

template <class T>
void ContextHolder<T>::SaveContext() {
  if (!_cntx || key.empty()) return;
  Stored stored;
  VisitFields(*_cntx, [&](const char* name, auto field, auto... /*range*/) { stored[name] = field; });
  Json::JsonFileSystem::SaveContext(key, stored.dump());
}

template class ContextHolder<Data::SaveData::Record>;
template class ContextHolder<Data::Pack::Record>;
template class ContextHolder<Data::Level::Record>;

Data::SaveData::Record& Data::GameData::record() const { return HolderOf(*this).record(); }
Data::Pack::Record& Data::Pack::record() const { return HolderOf(*this).record(); }
Data::Level::Record& Data::Level::record() const { return HolderOf(*this).record(); }

void Data::GameData::SaveContext() const { HolderOf(*this).SaveContext(); }
void Data::Pack::SaveContext() const { HolderOf(*this).SaveContext(); }
void Data::Level::SaveContext() const { HolderOf(*this).SaveContext(); }

void ContextPool::Reset() { _instances->clear(); }

void ContextPool::Add(const Data::Root& root) {
  HolderOf(root.gameData);
  for (const Data::Pack& pack : root.packs) {
    HolderOf(pack);
    for (const Data::Level& level : pack.levels) HolderOf(level);
  }
}

void ContextPool::LoadAllContext() {
  Log::Info("LoadAllContext");
  for (const auto& [id, holder] : *_instances) holder->LoadContext();
}

void ContextPool::ReadEveryRecord() {
  for (const auto& [id, holder] : *_instances) holder->ReadOnce();
}

void ContextPool::SaveAllContext() {
  Log::Info("SaveAllContext");
  for (const auto& [id, holder] : *_instances) holder->SaveContext();
}
