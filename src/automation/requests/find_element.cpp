/*
 * Turns a strategy and a selector into element ids that later requests can use. A Search splits
 * the selector into an object part and a component part; the object part picks objects in the
 * world, and the component part picks what to take from them, except that a single search by class
 * name takes the class itself. A single search fails when it finds nothing and registers what it
 * finds, while a multiple one lists its matches and accepts fewer strategies. Both share Matches,
 * which puts active objects in front.
 */
#include "automation/elements/element_id.h"
#include "automation/elements/element_registry.h"
#include "automation/requests/requests.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"

namespace TNA::Requests {
namespace {

using Responses::JSONResponse;

struct Search {
  explicit Search(const Parameters& params)
      : strategy(params.Text("strategy")), selector(params.Text("selector")) {}

  std::string strategy, selector;
  // Members are initialised in the order of their declaration, so `selector` must stay ahead of
  // these two, which are cut from it.
  std::string objectPart = ElementId::ObjectPart(selector);
  std::string componentPart = ElementId::ComponentPart(selector);
};

// Many screens have a "close": the one that the player sees comes first.
std::vector<Object*> FrontFirst(const std::function<bool(const Object&)>& matches) {
  std::vector<Object*> objects = engine::World::AllObjects(Inactive::INCLUDE);
  // Filtering comes before sorting, so that a camera is looked up only for the objects that match.
  std::erase_if(objects, [&](const Object* object) { return !matches(*object); });
  // Pairs compare by activity first and camera depth second, the greater ahead. An active object
  // at depth 0 thus precedes an inactive one at depth 5, and follows an active one at depth 2.
  // Equal pairs keep the world's order, since the sort is stable.
  std::ranges::stable_sort(objects, std::greater(), [](const Object* object) {
    const Camera* camera = Camera::Showing(*object);
    return std::pair(object->IsActiveInHierarchy(), camera ? camera->depth : 0);
  });
  return objects;
}

// For the strategies that can match several objects.
std::vector<Object*> Matches(const Search& search) {
  const std::string& wanted = search.objectPart;
  if (search.strategy == "name") return FrontFirst([&](const Object& o) { return o.Name() == wanted; });
  if (search.strategy == "tag name") return FrontFirst([&](const Object& o) { return o.tag == wanted; });
  // The strategies "id" and "xpath" are dealt with by the callers; reaching this point with either
  // would be refused as unsupported.
  if (search.strategy != "class name") {
    throw std::invalid_argument("Find strategy type unsupported: " + search.strategy);
  }
  if (ElementId::HasComponentPart(search.selector)) {
    throw std::invalid_argument("Find strategy type class name cannot have component part: " +
                                search.selector);
  }
  // FindMany comes here without FindObject's check for an empty object part, so an empty class
  // name is stopped here and matches nothing.
  return FrontFirst([&](const Object& o) { return !wanted.empty() && o.Get(wanted) != nullptr; });
}

Object* FindObject(const Search& search) {
  // This precedes the look at the strategy, so an empty object part ends as "could not find" even
  // when the strategy is unknown.
  if (search.objectPart.empty()) return nullptr;
  if (search.strategy == "id") return &GetElementById(search.objectPart).GetObject();
  if (search.strategy == "xpath") return engine::World::Find(search.objectPart);
  const std::vector<Object*> matches = Matches(search);
  if (matches.empty()) return nullptr;
  if (search.strategy == "name") Log::Info("{}", matches.front()->Name());
  return matches.front();
}

JobResponse::Record Entry(const Component* element) { return {{"ELEMENT", ConstructElementId(*element)}}; }

JobResponse FindOne(const Search& search) {
  const Object* object = FindObject(search);
  // For a search by class the object part is the class: "Label" finds an object that has a Label,
  // and then that same component is taken from it.
  const std::string& className = search.strategy == "class name" ? search.objectPart : search.componentPart;
  Component* element = object ? object->Get(className) : nullptr;
  if (!element) {
    throw std::invalid_argument(
        fmt::format("Could not find <{}> on <{}>", search.componentPart, search.objectPart));
  }
  // Registered under the same id that the reply carries, so that a later request can name the
  // element by it.
  RegisterElement(ConstructElementId(*element), *element);
  return JSONResponse::FromObject(Entry(element));
}

JobResponse FindMany(const Search& search) {
  if (!ElementId::NamedComponent(search.selector).empty()) {
    throw std::invalid_argument(
        "FindElement - Multiple strategy does not currently support component selection");
  }
  // Matches doesn't know these two strategies, so they are turned away here with a message of
  // their own.
  if (search.strategy == "id")
    throw std::invalid_argument("FindElement - You cannot find multiple of the same id");
  if (search.strategy == "xpath") throw std::invalid_argument("FindElement - Do not currently support xpath");

  std::vector<const Component*> elements;
  for (const Object* object : Matches(search)) {
    // A search by class goes through components, and so meets an object once for each that it has.
    const int count = search.strategy == "class name" ? object->ComponentCount() : 1;
    // An object with three components, found by class, is listed three times with the same
    // element. An object without the wanted component adds nothing.
    if (const Component* element = object->Get(search.componentPart))
      elements.insert(elements.end(), count, element);
  }
  // Finding nothing is no failure here, unlike in FindOne: the empty list is passed on as it is.
  return JSONResponse::FromArray(elements, Entry);
}

}  // namespace

JobResponse FindElement(const Parameters& params) {
  const Search search(params);
  return params.Flag("multiple") ? FindMany(search) : FindOne(search);
}

}  // namespace TNA::Requests
