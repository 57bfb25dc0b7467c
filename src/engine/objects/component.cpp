/*
 * Drives a component through waking, going live, going dark and shutting down. SetEnabled,
 * ShutDown and changes in the object's activity all lead to Refresh, which compares the wanted
 * state with the flags and runs only the callbacks that are due. Handles of started routines are
 * kept in `routines`, and Refresh stops them when the object is inactive or the component is shut
 * down.
 */
#include "engine/objects/component.h"

#include "engine/base/log.h"
#include "engine/objects/describe.h"
#include "engine/objects/object.h"
#include "engine/objects/world.h"
#include "engine/routines/routines.h"

namespace engine {

const ClassTable& Component::Class() const {
  // An empty table that ends the chain of bases.
  static const ClassTable root;
  static const ClassTable table = Describe<Component>("Component", root)
                                      .Property("enabled", &Component::IsEnabled)
                                      .Property("isActiveAndEnabled", &Component::IsActiveAndEnabled)
                                      .Property("name", [](const Component& c) { return c.object->Name(); })
                                      .Property("tag", [](const Component& c) { return c.object->tag; });
  return table;
}

Transform& Component::GetTransform() const { return object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  Refresh();
}

void Component::Destroy() { World::DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->IsActiveInHierarchy()) {
    Log::Warning("A routine of {} cannot start, because '{}' is inactive", Class().fullName, object->Name());
    return {};
  }
  // Finished handles are dropped here, or the list would grow with each start.
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  return Routines::Start(std::move(routine),
                         [this](RoutineHandle handle) { routines.push_back(std::move(handle)); });
}

RoutineHandle Component::RunAfter(float seconds, Action action) {
  return StartRoutine(AfterSeconds(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

std::optional<Value> Component::Call(std::string_view message, const Value& argument) {
  const ClassTable::Receiver* receiver = Class().FindMessage(message);
  if (!receiver) return std::nullopt;
  // Built in place, so that an empty answer still differs from nullopt, which means that there is
  // no such message.
  return std::optional<Value>(std::in_place, (*receiver)(*this, argument));
}

// Each callback may switch the object or the component again, so every step looks afresh.
void Component::Refresh() {
  const auto isPresent = [this] { return !isShutDown && object->IsActiveInHierarchy(); };
  if (!isPresent()) StopAllRoutines();
  // `hasWoken` is set before the call, so an Awake that switches the component is not run again. A
  // disabled component wakes too.
  if (isPresent() && !std::exchange(hasWoken, true)) Guarded([this] { Awake(); });

  const bool shouldBeLive = isPresent() && isEnabled;
  if (std::exchange(isLive, shouldBeLive) == shouldBeLive) return;
  if (isLive) World::Schedule(*this);
  Guarded([this] { isLive ? OnEnable() : OnDisable(); });
}

void Component::ShutDown() {
  if (std::exchange(isShutDown, true)) return;
  Refresh();
  if (hasWoken) Guarded([this] { OnDestroy(); });
  // OnDisable or OnDestroy may have started new routines while the object was still active.
  StopAllRoutines();
}

}  // namespace engine
