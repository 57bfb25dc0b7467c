/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * up the chain of parents. The local setters write their field and then mark the cached matrix
 * stale here and below; the next call of Matrix rebuilds it. The world setters convert their value
 * into the parent's space and go through the local ones.
 */
#include "engine/objects/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/describe.h"
#include "engine/objects/object.h"

namespace engine {

const ClassTable& Transform::Class() const {
  static const ClassTable table =
      Describe<Transform>("Transform", Component::Class())
          .Property("position", &Transform::Position)
          .Property("localPosition", &Transform::LocalPosition)
          .Property("localScale", &Transform::LocalScale)
          .Property("localEulerAngles", &Transform::LocalEulerAngles)
          .Property("childCount", [](const Transform& t) { return t.GetObject().ChildCount(); });
  return table;
}

void Transform::SetLocalPosition(Vec3 value) {
  position = value;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
  scale = value;
  Invalidate();
}

void Transform::SetLocalRotation(Quat value) {
  rotation = value;
  eulerAngles = ToEuler(value);
  Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
  rotation = FromEuler(degrees);
  eulerAngles = {NormalizeAngle(degrees.x), NormalizeAngle(degrees.y), NormalizeAngle(degrees.z)};
  Invalidate();
}

void Transform::SetPosition(Vec3 value) { SetLocalPosition(Parent() ? Parent()->ToLocal(value) : value); }

Quat Transform::Rotation() const { return Parent() ? Parent()->Rotation() * rotation : rotation; }

void Transform::SetRotation(Quat value) {
  // The conjugate undoes the parent's rotation only while quaternions have unit length.
  SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * value : value);
}

Vec3 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * scale : scale; }

const Mat4& Transform::Matrix() const {
  // Asking the parent refreshes it too, so a fresh matrix has only fresh ones above it. Invalidate
  // relies on that when it stops early.
  if (std::exchange(isMatrixStale, false)) {
    matrix = Compose(position, rotation, scale);
    if (Parent()) matrix = Parent()->Matrix() * matrix;
  }
  return matrix;
}

Vec3 Transform::ToLocal(Vec3 world) const {
  // Undoes the placement from the outside in: the parents first, then position, rotation and
  // scale. With position 10, scale 2 and no rotation or parent, a world x of 14 gives (14 - 10) /
  // 2 = 2.
  Vec3 local = glm::conjugate(rotation) * ((Parent() ? Parent()->ToLocal(world) : world) - position);
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
  return local;
}

const Transform* Transform::Parent() const {
  const Object* parent = GetObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

// Below a stale matrix all are stale, so the walk can stop there.
void Transform::Invalidate() {
  if (std::exchange(isMatrixStale, true)) return;
  for (int i = 0; i < GetObject().ChildCount(); ++i) GetObject().ChildAt(i).GetTransform().Invalidate();
}

}  // namespace engine
