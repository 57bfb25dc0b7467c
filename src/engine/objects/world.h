#pragma once

#include <string_view>
#include <vector>

#include "engine/objects/object.h"

namespace engine {

// All objects of all loaded engine scenes, and the frame's calls to their components.
class World {
 public:
  static std::vector<Object*> Roots();
  // In tree order.
  static std::vector<Object*> AllObjects(Inactive inactive = Inactive::SKIP);
  // The first active object of that name or at that path. A path that begins with "/" starts at a root.
  static Object* Find(std::string_view path);

  template <class T>
  static std::vector<T*> FindAll(Inactive inactive = Inactive::SKIP) {
    std::vector<T*> matches;
    for (const Object* object : AllObjects(inactive)) {
      if (T* match = object->Get<T>()) matches.push_back(match);
    }
    return matches;
  }
  template <class T>
  static T* FindFirst(Inactive inactive = Inactive::SKIP) {
    const std::vector<T*> all = FindAll<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }

  // For the frame loop.
  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void NotifyPause(bool isPaused);
  static void NotifyQuit();
  static void DestroyPending();
  static void DestroyAll();

 private:
  friend class Component;
  friend class Object;

  static int NextInstanceId();
  static std::vector<std::unique_ptr<Object>>& OwnedRoots();
  static void Schedule(Component& component);
  static void DestroyLater(Component& component);
  static void DestroyLater(Object& object);
  static void DestroyNow(Component& component);
  static void DestroyNow(Object& object);
  static std::vector<Component*> AwakeComponents();
};

}  // namespace engine
