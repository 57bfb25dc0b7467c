/*
 * Makes the ids that a driver holds and finds components by them. GetElementById asks the map of
 * known elements first; on a miss it searches the world, by Sticky or by instance id, and records
 * what it finds. A known element that has been destroyed is an error at once, with no new search.
 */
#include "automation/elements/element_registry.h"

#include "automation/elements/element_id.h"
#include "automation/elements/sticky.h"
#include "engine/objects/world.h"

namespace TNA {
namespace {

using engine::World;

PerRun<std::map<std::string, Ref<Component>>> s_touchedElements;

Component* FindSticky(const std::string& id) {
  const std::string stickyId = ElementId::ObjectPart(id);
  // The first Sticky with this id settles the search, whatever components its object has.
  for (const Sticky* sticky : World::FindAll<Sticky>(Inactive::INCLUDE)) {
    if (sticky->Id() == stickyId) return sticky->GetObject().Get(ElementId::ComponentPart(id));
  }
  return nullptr;
}

// An empty optional equals no instance id and so finds nothing.
Component* FindInstance(std::optional<int> instanceId) {
  for (const Object* object : World::AllObjects(Inactive::INCLUDE)) {
    for (Component* component : object->Components()) {
      if (component->InstanceId() == instanceId) return component;
    }
  }
  return nullptr;
}

}  // namespace

std::string ConstructElementId(const Component& element) {
  const Sticky* sticky = element.GetObject().Get<Sticky>();
  return sticky ? fmt::format("{}:{}", sticky->Id(), element.Class().ShortName())
                : std::to_string(element.InstanceId());
}

// Registering an id again replaces its element.
void RegisterElement(const std::string& id, Component& element) { (*s_touchedElements)[id] = element; }

Component& GetElementById(const std::string& id) {
  if (const auto known = s_touchedElements->find(id); known != s_touchedElements->end()) {
    if (!known->second) throw std::invalid_argument(fmt::format("The element <{}> has been destroyed", id));
    return *known->second;
  }
  Component* element = ElementId::IsSticky(id) ? FindSticky(id) : FindInstance(text::ParseInt(id));
  if (!element) throw std::invalid_argument(fmt::format("There is no element <{}>", id));
  RegisterElement(id, *element);
  return *element;
}

}  // namespace TNA
