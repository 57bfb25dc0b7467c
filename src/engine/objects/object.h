#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/transform.h"

namespace engine {

enum class Receiver { REQUIRED, OPTIONAL };
enum class Inactive { SKIP, INCLUDE };
// Which of its placements an object keeps when it moves to another parent.
enum class Keep { WORLD, LOCAL };

// A named node of the scene tree, with a transform and any other components. A parent owns its children.
class Object final : public Tracked {
 public:
  // An active object; without a parent, a root of the active engine scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  // Like Create, but nothing on or below the object wakes until `build` has wired all of it.
  static Object& Build(std::string name, Object* parent, const std::function<void(Object&)>& build);
  Object& AddChild(std::string name, Vec3 localPosition = Vec3(0));

  // Removes the object and all below it at the end of the frame.
  void Destroy();
  // Lets the object's root outlive its engine scene.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // As in "/GameScene/PlayScene/undo".
  std::string Path() const;
  int InstanceId() const { return instanceId; }
  Transform& GetTransform() const { return *transform; }

  bool IsActiveSelf() const { return isActiveSelf; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  Object* Parent() const { return parent; }
  void SetParent(Object* newParent, Keep keep = Keep::WORLD);
  // Also true of the ancestor itself.
  bool IsWithin(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Object& ChildAt(int index) const { return *children.at(index); }
  std::vector<Object*> Children() const;
  // The child of that name, or the descendant at a path such as "panel/close", active or not.
  Object* Find(std::string_view path) const;
  // This object and all below it, parents first.
  std::vector<Object*> Subtree(Inactive inactive = Inactive::SKIP);

  // On an active object the component wakes inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T& GetOrAdd() {
    T* present = Get<T>();
    return present ? *present : Add<T>();
  }
  int ComponentCount() const { return static_cast<int>(components.size()); }
  Component& ComponentAt(int index) const { return *components.at(index); }
  std::vector<Component*> Components() const;
  // The first component of a class or an interface, or of the class that has that name.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  Component* Get(std::string_view className) const;
  // These three include the object itself.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::SKIP) {
    const std::vector<T*> all = GetAllInChildren<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::SKIP) {
    std::vector<T*> matches;
    for (const Object* object : Subtree(inactive)) {
      for (const auto& component : object->components) {
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
      }
    }
    return matches;
  }

  // Calls the method of that name on every component that has one, if the object is active. A required
  // message that nobody takes is logged as an error. Tells whether anybody took it.
  bool SendMessage(std::string_view message, const Value& argument = {},
                   Receiver receiver = Receiver::REQUIRED);
  // An optional message to this object and every active one below it.
  void BroadcastMessage(std::string_view message, const Value& argument = {});

  std::string tag = "Untagged";

 private:
  friend class World;
  friend class EngineScenes;

  explicit Object(std::string name);
  Component& Attach(std::unique_ptr<Component> owned);
  std::vector<std::unique_ptr<Object>>& Siblings();
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  static void Refresh(const std::vector<Component*>& affected);

  std::string name;
  int instanceId;
  bool isActiveSelf = true;
  bool isActiveInHierarchy = true;
  bool isBeingBuilt = false;
  // Of a root: the engine scene that it goes with; 0 for one that is kept across scenes.
  int sceneId = 0;
  Object* parent = nullptr;
  Transform* transform = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Object>> children;
};

}  // namespace engine
