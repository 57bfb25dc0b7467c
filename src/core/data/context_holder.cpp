#include "core/data/context_holder.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <typeindex>

#include "core/data/json_file_system.h"
#include "core/util/singleton_component.h"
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
  visit("starCount", record.starCount);
}

void ReadField(const Stored& value, bool& field) {
  if (value.is_boolean()) field = value.get<bool>();
}

// Every number in a record is an index or a count.
void ReadField(const Stored& value, int& field) {
  if (value.is_number()) field = static_cast<int>(std::clamp<double>(value.get<double>(), 0, INT_MAX));
}

template <class T>
T Parse(const std::string& storedText) {
  const Stored stored = engine::ParseJson<Stored>(storedText, false);
  T record;
  VisitFields(record, [&](const char* name, auto& field) {
    if (stored.contains(name)) ReadField(stored.at(name), field);
  });
  if constexpr (requires { record.starCount; }) record.starCount = std::min(record.starCount, T::kMaxStars);
  return record;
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
  const std::string storedText = Json::JsonFileSystem::LoadContext(key);
  _cntx = storedText.empty() ? T() : Parse<T>(storedText);
  return !storedText.empty();
}

template <class T>
void ContextHolder<T>::SaveContext() {
  if (!_cntx || key.empty()) return;
  Stored stored;
  VisitFields(*_cntx, [&](const char* name, auto field) { stored[name] = field; });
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

void ContextPool::SaveAllContext() {
  Log::Info("SaveAllContext");
  for (const auto& [id, holder] : *_instances) holder->SaveContext();
}
