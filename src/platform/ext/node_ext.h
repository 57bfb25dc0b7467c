#pragma once

#include "engine/prelude.h"

namespace Tarnwick::NodeExt {

// A new T on a new object, which is named after T's class and outlives its engine scene.
template <class T>
T& CreateTemporaryNodeWithComponent() {
  Object& node =
      Object::Build("", nullptr, [](Object& root) { root.SetName(root.Add<T>().Class().fullName); });
  node.KeepAcrossScenes();
  return *node.Get<T>();
}

inline Object& CreateNodeWithName(Object& parent, std::string name) {
  return parent.AddChild(std::move(name));
}

inline Object& GetOrCreateNodeWithName(Object& parent, std::string name) {
  Object* present = parent.Find(name);
  return present ? *present : CreateNodeWithName(parent, std::move(name));
}

}  // namespace Tarnwick::NodeExt
