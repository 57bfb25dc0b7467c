/*
 * Keeps instances of named templates for reuse, filed by lower-case name in two maps: one names
 * the template of an item, the other lists its instances. GetItem takes the first prepared
 * instance or creates one, and marks it occupied. Abandon marks it abandoned and queues it, and
 * Recycle makes the whole queue prepared at the start of the next frame. References to destroyed
 * instances may remain in the lists, so the searches test each one before use.
 */
#include "core/pool/tn_pool.h"

#include "core/util/settings_asset.h"
#include "engine/objects/templates.h"
#include "engine/runtime/application.h"
#include "platform/diagnostics/debugger.h"

using engine::Templates;

namespace {

PerRun<TNPool> instance;

}  // namespace

TNPool& TNPool::Instance() {
  // The flag is set before Initialize runs, so a call to Instance from within would not start it
  // again.
  if (!std::exchange(instance->initialized, true)) instance->Initialize();
  return *instance;
}

void TNPool::Initialize() {
  const SettingsAsset settings = SettingsAsset::Load(poolSettingsAssetName);
  templatePath = settings.Text("templatePath");
  for (const std::string& name : settings.Texts("templates")) {
    if (Templates::Contains(name)) Register(name, name);
  }
}

std::string TNPool::ResourceName(std::string_view name) const {
  return templatePath.empty() ? std::string(name) : fmt::format("{}/{}", templatePath, name);
}

void TNPool::Register(std::string_view name, std::string mold) {
  molds[text::ToLower(name)] = std::move(mold);
  // Registering an item again replaces its template name but leaves the instances it already has.
  pools.try_emplace(text::ToLower(name));
}

// An item that the settings do not list is looked for under the template path.
TNPool::Instances* TNPool::FindInstances(std::string_view name) {
  const std::string key = text::ToLower(name);
  if (!molds.contains(key)) {
    const std::string resource = ResourceName(name);
    if (Debugger::Assert(Templates::Contains(resource), resource + " is not located"))
      Register(key, resource);
  }
  if (!Debugger::Assert(molds.contains(key), fmt::format("Can't find item - {}", name))) return nullptr;
  // The pointer stays good while other items are registered, since entries of a std::map do not
  // move; Clear ends it.
  return &pools[key];
}

TNRecycler* TNPool::Create(std::string_view name, std::string objectName) {
  const std::string key = text::ToLower(name);
  // at() throws for an item that is not registered, so callers go through FindInstances first.
  Object* object = Templates::Instantiate(molds.at(key));
  if (!object) return nullptr;
  TNRecycler* item = object->Get<TNRecycler>();
  if (!Debugger::Assert(item != nullptr, object->Name() + " has not 'TNRecycler'")) {
    // Without a recycler the object could not be tracked or given back, so it must not stay in the
    // world.
    object->Destroy();
    return nullptr;
  }
  object->SetName(std::move(objectName));
  pools[key].push_back(item);
  return item;
}

Object* TNPool::GetItem(std::string_view name, Object* parent) {
  const Instances* instances = Instance().FindInstances(name);
  if (!instances) return nullptr;
  const auto prepared =
      std::ranges::find_if(*instances, [](const auto& item) { return item && item->IsPrepared(); });
  TNRecycler* item =
      prepared != instances->end() ? prepared->Get() : Instance().Create(name, std::string(name));
  if (!item) return nullptr;

  if (parent) item->GetObject().SetParent(parent);
  item->Reset();
  item->State = RECYCLE_STATE::OCCUPIED;
  return &item->GetObject();
}

void TNPool::Abandon(Object& object) {
  TNRecycler* item = object.Get<TNRecycler>();
  if (!Debugger::Assert(item != nullptr, object.Name() + " is not 'TNRecycler' item")) return;
  item->State = RECYCLE_STATE::ABANDONED;
  // The very start of the next frame: no part of this frame may get the object again, and all of that one
  // may.
  if (Instance().prepareQueue.empty()) engine::Application::Post(&Recycle);
  // Added only after the test for an empty queue, so the first object of a batch posts Recycle and
  // the others join it: three abandoned in one frame make one call.
  Instance().prepareQueue.push_back(item);
  item->Release();
}

void TNPool::Recycle() {
  // The queue is emptied before the loop, so the next Abandon finds it empty and posts again.
  for (const Ref<TNRecycler>& item : std::exchange(Instance().prepareQueue, {})) {
    if (item) item->State = RECYCLE_STATE::PREPARED;
  }
}

bool TNPool::Contains(std::string_view name) { return Instance().molds.contains(text::ToLower(name)); }

void TNPool::WarmUpItem(std::string_view name, int count) {
  const Instances* instances = Instance().FindInstances(name);
  // The count is a total that includes instances in use. With 3 present, a count of 5 makes 2
  // more; with 7 present the difference is -2 and the loop does not run, which is why the size is
  // cast to a signed type.
  const int missing = instances ? count - static_cast<int>(instances->size()) : 0;
  for (int i = 0; i < missing; ++i) {
    if (TNRecycler* item = Instance().Create(name, fmt::format("{}_{}", name, i))) item->Release();
  }
}

bool TNPool::IsOccupied(const Object& object) {
  const TNRecycler* item = object.Get<TNRecycler>();
  if (!item) Log::Error("{} is not 'TNRecycler' item", object.Name());
  return item && item->State == RECYCLE_STATE::OCCUPIED;
}

std::vector<Object*> TNPool::GetUsingItems(std::string_view name) {
  std::vector<Object*> inUse;
  for (const auto& [key, instances] : Instance().pools) {
    if (!name.empty() && key != text::ToLower(name)) continue;
    for (const Ref<TNRecycler>& item : instances) {
      // An instance that is abandoned but not yet recycled is included here, while IsOccupied
      // already says no to it.
      if (item && !item->IsPrepared()) inUse.push_back(&item->GetObject());
    }
  }
  return inUse;
}

std::optional<std::string> TNPool::GetMold(std::string_view name) {
  TNPool& pool = Instance();
  if (!Contains(name)) {
    const std::string resource = pool.ResourceName(name);
    if (!Debugger::Assert(Templates::Contains(resource), fmt::format("Can't load resource - {}", name)))
      return std::nullopt;
    // Asking for the template registers the item as a side effect, but makes no instance.
    pool.Register(name, resource);
  }
  return pool.molds.at(text::ToLower(name));
}

void TNPool::DestroyInstances(Instances& instances) {
  // The list is emptied before the first object is destroyed, so a lookup in the meantime finds
  // none of them.
  for (const Ref<TNRecycler>& item : std::exchange(instances, {})) {
    if (item) item->GetObject().Destroy();
  }
}

void TNPool::Shrink(std::string_view name, size_t keep) {
  Instances* instances = Instance().FindInstances(name);
  if (!instances) return;
  size_t idle = 0;
  std::erase_if(*instances, [&](const Ref<TNRecycler>& item) {
    // Occupied instances stay and are not counted. With keep at 2 and one occupied before three
    // prepared, idle reaches 3 at the last one, which is destroyed. An abandoned instance counts
    // as idle, and dead references are dropped without counting.
    if (item && (item->State == RECYCLE_STATE::OCCUPIED || ++idle <= keep)) return false;
    if (item) item->GetObject().Destroy();
    return true;
  });
}

void TNPool::Clear() {
  // The instances are destroyed while the map still lists them; clearing the maps first would
  // leave the objects in the world with no record.
  ClearPool();
  Instance().pools.clear();
  Instance().molds.clear();
}

void TNPool::ClearPool() {
  for (auto& [key, instances] : Instance().pools) DestroyInstances(instances);
}

void TNPool::ClearSpecificObj(std::string_view name) {
  // The test keeps the [] lookup from adding an empty entry for an unknown name.
  if (Contains(name)) DestroyInstances(Instance().pools[text::ToLower(name)]);
}
