/*
 * Keeps the tree of objects and the activity that flows down it. An object is owned by its
 * parent's `children`, or by World when it has no parent, and changes owner through Detach and
 * Siblings. A change of switch, parent or build state goes through SpreadActivity, which settles
 * the flags of the subtree and collects the affected components; only then does Refresh let them
 * run their callbacks. Messages go out over copied pointer lists, so a receiver may add components
 * meanwhile.
 */
#include "engine/objects/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/objects/class_table.h"
#include "engine/objects/engine_scenes.h"
#include "engine/objects/world.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<T*> pointers;
  pointers.reserve(owned.size());
  for (const auto& item : owned) pointers.push_back(item.get());
  return pointers;
}

void Collect(Object& object, Inactive inactive, std::vector<Object*>& found) {
  found.push_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.ChildAt(i);
    // An inactive child takes its whole subtree out of the result; the object where the walk
    // begins is always in it.
    if (inactive == Inactive::INCLUDE || child.IsActiveSelf()) Collect(child, inactive, found);
  }
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)), instanceId(World::NextInstanceId()) {}

Object& Object::Create(std::string name, Object* parent) {
  std::unique_ptr<Object> owned(new Object(std::move(name)));
  Object& object = *owned;
  object.parent = parent;
  // Set before the Transform is added, because Attach wakes a component according to this flag.
  object.isActiveInHierarchy = !parent || parent->isActiveInHierarchy;
  if (!parent) object.sceneId = EngineScenes::ActiveId();
  object.Siblings().push_back(std::move(owned));
  object.transform = &object.Add<Transform>();
  return object;
}

Object& Object::Build(std::string name, Object* parent, const std::function<void(Object&)>& build) {
  Object& object = Create(std::move(name), parent);
  // While this is set the object counts as inactive, so components that `build` adds do not wake.
  // The second refresh wakes them together, if the object is active by then.
  object.isBeingBuilt = true;
  object.RefreshActivity();
  build(object);
  object.isBeingBuilt = false;
  object.RefreshActivity();
  return object;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
  Object& child = Create(std::move(childName), this);
  child.transform->SetLocalPosition(localPosition);
  return child;
}

void Object::Destroy() { World::DestroyLater(*this); }

void Object::KeepAcrossScenes() {
  // Only a root's id counts when scenes go, hence the climb to the top.
  sceneId = 0;
  if (parent) parent->KeepAcrossScenes();
}

std::string Object::Path() const { return (parent ? parent->Path() : "") + "/" + name; }

void Object::SetActive(bool active) {
  isActiveSelf = active;
  RefreshActivity();
}

void Object::SetParent(Object* newParent, Keep keep) {
  if (newParent == parent) return;
  if (newParent && newParent->IsWithin(*this)) return Log::Error("'{}' cannot be put below itself", name);
  // Read before the move, since the world values depend on the old parent.
  const Vec3 position = transform->Position();
  const Quat rotation = transform->Rotation();
  const Vec3 scale = transform->WorldScale();

  std::unique_ptr<Object> owned = Detach();
  parent = newParent;
  if (!parent) sceneId = EngineScenes::ActiveId();
  Siblings().push_back(std::move(owned));
  transform->Invalidate();

  if (keep == Keep::WORLD) {
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    const Vec3 inherited = parent ? parent->transform->WorldScale() : Vec3(1);
    // A world scale of 6 below a parent at 2 gives a local scale of 3. With a zero on any axis the
    // division is impossible, and the local scale stays as it was.
    if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0) transform->SetLocalScale(scale / inherited);
  }
  RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const { return Pointers(children); }

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    // The whole path is compared first, so a child with a slash in its name can be found.
    if (child->name == path) return child.get();
    if (slash == path.npos || child->name != path.substr(0, slash)) continue;
    // "Panel/Button" looks for "Button" in one child named "Panel" after another until it is
    // found.
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Object*> Object::Subtree(Inactive inactive) {
  std::vector<Object*> found;
  Collect(*this, inactive, found);
  return found;
}

std::vector<Component*> Object::Components() const { return Pointers(components); }

Component* Object::Get(std::string_view className) const {
  for (const auto& component : components) {
    if (component->Class().IsA(className)) return component.get();
  }
  return nullptr;
}

bool Object::SendMessage(std::string_view message, const Value& argument, Receiver receiver) {
  bool wasTaken = false;
  if (isActiveInHierarchy) {
    for (Component* component : Components()) {
      // Disabled components get messages too; only the object's activity counts.
      if (!component->Class().FindMessage(message)) continue;
      wasTaken = true;
      Guarded([&] { component->Call(message, argument); });
    }
  }
  if (!wasTaken && receiver == Receiver::REQUIRED)
    Log::Error("Message {} to '{}' has no receiver", message, name);
  return wasTaken;
}

void Object::BroadcastMessage(std::string_view message, const Value& argument) {
  for (Object* object : Subtree()) object->SendMessage(message, argument, Receiver::OPTIONAL);
}

Component& Object::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components.emplace_back(std::move(owned));
  // Refresh reads the object and may run Awake, so the object and the id have to be set before it.
  component.object = this;
  component.instanceId = World::NextInstanceId();
  component.Refresh();
  return component;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() {
  return parent ? parent->children : World::OwnedRoots();
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = Siblings();
  // The object must be in the list that `parent` leads to. `parent` keeps its old value until the
  // caller changes it.
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> owned = std::move(*place);
  siblings.erase(place);
  return owned;
}

// The whole subtree changes state before any callback runs, so a component that wakes finds its
// neighbours active.
void Object::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  Refresh(affected);
}

void Object::Refresh(const std::vector<Component*>& affected) {
  for (Component* component : affected) component->Refresh();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = isActiveSelf && !isBeingBuilt && (!parent || parent->isActiveInHierarchy);
  // If this flag stays the same, nothing below can change and the walk ends: switching off a child
  // of an inactive object calls nothing. The new value is stored before the children are visited,
  // because they read it.
  if (std::exchange(isActiveInHierarchy, active) == active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

}  // namespace engine
