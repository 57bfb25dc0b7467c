#pragma once

#include "engine/prelude.h"

// Shortcuts that change some components of a node's local position or scale and keep the rest.
namespace Tarnwick::TransformExt {

inline void SetLocalPositionX(Transform& node, float x) { node.SetLocalX(x); }
inline void SetLocalPositionY(Transform& node, float y) { node.SetLocalY(y); }
inline void SetLocalPositionZ(Transform& node, float z) { node.SetLocalZ(z); }
inline void SetLocalPositionXY(Transform& node, float x, float y) { node.SetLocalXY({x, y}); }
inline void AddLocalPositionX(Transform& node, float x) { node.SetLocalX(node.LocalPosition().x + x); }
inline void AddLocalPositionY(Transform& node, float y) { node.SetLocalY(node.LocalPosition().y + y); }
inline void AddLocalPositionZ(Transform& node, float z) { node.SetLocalZ(node.LocalPosition().z + z); }
inline void SetLocalScaleXY(Transform& node, float x, float y) {
  node.SetLocalScale({x, y, node.LocalScale().z});
}

template <class T>
T* GetChildComponentNamed(const Object& parent, std::string_view path) {
  const Object* child = parent.Find(path);
  return child ? child->Get<T>() : nullptr;
}

}  // namespace Tarnwick::TransformExt
