/*
 * Owns the root objects and drives the components' calls for each frame. Components enter a
 * schedule through Schedule; RunStarts, RunFixedUpdates and RunUpdates walk it, and RunUpdates
 * also prunes it. Destruction asked for through DestroyLater is queued until DestroyPending, which
 * tells components to shut down before their memory goes.
 */
#include "engine/objects/world.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct State {
  std::vector<std::unique_ptr<Object>> roots;
  // The components that may want a call this frame, in the order in which they were enabled.
  std::vector<Ref<Component>> scheduled;
  // Entries are tested before use, since destroying one object can take along others that are
  // queued as well.
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<Object>> doomedObjects;
  int lastInstanceId = 0;
};
PerRun<State> state;

// The list may grow meanwhile.
template <class Visit>
void ForEachScheduled(Visit visit) {
  const auto& scheduled = state->scheduled;
  // An index survives a reallocation of the list, where an iterator would not. The size is read
  // anew each round, so a component scheduled during the walk is still reached in it.
  for (size_t i = 0; i < scheduled.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows meanwhile
    Component* component = scheduled[i].Get();
    if (component && component->IsActiveAndEnabled()) Guarded([&] { visit(*component); });
  }
}

}  // namespace

std::vector<Object*> World::Roots() {
  std::vector<Object*> roots;
  for (const auto& root : state->roots) roots.push_back(root.get());
  return roots;
}

std::vector<Object*> World::AllObjects(Inactive inactive) {
  std::vector<Object*> all;
  for (const auto& root : state->roots) {
    if (inactive == Inactive::SKIP && !root->IsActiveInHierarchy()) continue;
    const std::vector<Object*> subtree = root->Subtree(inactive);
    all.insert(all.end(), subtree.begin(), subtree.end());
  }
  return all;
}

Object* World::Find(std::string_view path) {
  const bool isAbsolute = path.starts_with('/');
  // The leading slash makes a relative path match whole names only: "undo" becomes "/undo", which
  // fits "/Play/undo" but not "/Play/bigundo".
  const std::string ending = isAbsolute ? std::string(path) : "/" + std::string(path);
  for (Object* object : AllObjects()) {
    // A cheap test that spares building the full path of objects that cannot match.
    if (!path.ends_with(object->Name())) continue;
    if (isAbsolute ? object->Path() == ending : object->Path().ends_with(ending)) return object;
  }
  return nullptr;
}

void World::RunStarts() {
  ForEachScheduled([](Component& component) {
    // The flag is set before the call, so a Start that leaves by an exception is not run a second
    // time.
    if (!std::exchange(component.hasStarted, true)) component.Start();
  });
}

void World::RunFixedUpdates() {
  ForEachScheduled([](Component& component) {
    // A component scheduled since the last RunStarts has not started yet, so it is passed over
    // until that has run again.
    if (component.hasStarted && component.wantsFixedUpdate) component.FixedUpdate();
  });
}

void World::RunUpdates() {
  ForEachScheduled([](Component& component) {
    if (component.hasStarted && component.wantsUpdate) component.Update();
  });
  // Entries leave only here, after the walk. Clearing isScheduled along with the entry lets
  // Schedule add the component again later.
  std::erase_if(state->scheduled, [](const Ref<Component>& entry) {
    Component* component = entry.Get();
    if (!component) return true;
    component->isScheduled = component->isLive && (component->wantsUpdate || component->wantsFixedUpdate);
    return !component->isScheduled;
  });
  // A frame that builds a whole screen schedules thousands; the list need not keep that room for good.
  constexpr size_t kRoomKept = 256;
  // With 100 entries left, the room is given back once it exceeds 4 * 100 + 256 = 656.
  if (state->scheduled.capacity() > 4 * state->scheduled.size() + kRoomKept) state->scheduled.shrink_to_fit();
}

void World::NotifyPause(bool isPaused) {
  // The list is complete before the first call, so a component that a handler adds is not told in
  // this round.
  for (Component* component : AwakeComponents()) Guarded([&] { component->OnApplicationPause(isPaused); });
}

void World::NotifyQuit() {
  for (Component* component : AwakeComponents()) Guarded([&] { component->OnApplicationQuit(); });
}

void World::DestroyPending() {
  // Shutting down may doom further objects or components, so this repeats until both queues are
  // empty. Each queue is swapped out before its walk, so that additions go to a new list and not
  // to the one being walked.
  while (!state->doomedComponents.empty() || !state->doomedObjects.empty()) {
    for (const auto& component : std::exchange(state->doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& object : std::exchange(state->doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

// Everything is told first, while all that it may still want to reach is there.
void World::DestroyAll() {
  for (Component* component : AwakeComponents()) component->ShutDown();
  while (!state->roots.empty()) DestroyNow(*state->roots.back());
}

int World::NextInstanceId() { return ++state->lastInstanceId; }

std::vector<std::unique_ptr<Object>>& World::OwnedRoots() { return state->roots; }

void World::Schedule(Component& component) {
  if (!component.wantsUpdate && !component.wantsFixedUpdate) return;
  // The flag keeps a component from being listed, and therefore called, twice.
  if (!std::exchange(component.isScheduled, true)) state->scheduled.emplace_back(component);
}

void World::DestroyLater(Component& component) { state->doomedComponents.emplace_back(component); }
void World::DestroyLater(Object& object) { state->doomedObjects.emplace_back(object); }

void World::DestroyNow(Component& component) {
  // Every object keeps its transform for as long as it lives, so a request to destroy one alone is
  // ignored.
  if (&component == &component.GetTransform()) return;
  component.ShutDown();
  component.Expire();
  // Erasing the owning pointer deletes the component, so the reference must not be used after
  // this.
  std::erase_if(component.object->components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::DestroyNow(Object& object) {
  // All components below are shut down before anything expires, inactive ones included, so they
  // can still reach one another while they do it.
  for (Component* component : object.GetAllInChildren<Component>(Inactive::INCLUDE)) component->ShutDown();
  for (Object* doomed : object.Subtree(Inactive::INCLUDE)) {
    doomed->Expire();
    for (const auto& component : doomed->components) {
      component->StopAllRoutines();
      component->Expire();
    }
  }
  // The returned owning pointer is dropped at once, which deletes the object and its whole
  // subtree.
  object.Detach();
}

// Covers active objects only, but includes components that have woken and are now disabled.
std::vector<Component*> World::AwakeComponents() {
  std::vector<Component*> awake;
  for (const Object* object : AllObjects()) {
    for (const auto& component : object->components) {
      if (component->hasWoken) awake.push_back(component.get());
    }
  }
  return awake;
}

}  // namespace engine
