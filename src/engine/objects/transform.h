#pragma once

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine {

// Where an object stands: the first component of every object. x runs right, y up, and lower z is nearer.
class Transform final : public Component {
 public:
  const ClassTable& Class() const override;

  Vec3 LocalPosition() const { return position; }
  void SetLocalPosition(Vec3 value);
  void SetLocalXY(Vec2 value) { SetLocalPosition({value, position.z}); }
  void SetLocalX(float x) { SetLocalPosition({x, position.y, position.z}); }
  void SetLocalY(float y) { SetLocalPosition({position.x, y, position.z}); }
  void SetLocalZ(float z) { SetLocalPosition({position.x, position.y, z}); }

  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

  Quat LocalRotation() const { return rotation; }
  void SetLocalRotation(Quat value);
  Vec3 LocalEulerAngles() const { return eulerAngles; }
  void SetLocalEulerAngles(Vec3 degrees);

  // In the world.
  Vec3 Position() const { return Vec3(Matrix()[3]); }
  void SetPosition(Vec3 value);
  Quat Rotation() const;
  void SetRotation(Quat value);
  Vec3 WorldScale() const;

  // From local to world space.
  const Mat4& Matrix() const;
  Vec3 ToWorld(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
  // An axis that is scaled to nothing reads as 0.
  Vec3 ToLocal(Vec3 world) const;

 private:
  friend class Object;
  const Transform* Parent() const;
  void Invalidate();

  Vec3 position{0};
  Vec3 scale{1};
  Quat rotation = kNoRotation;
  // Kept beside the quaternion, so that angles read back as they were set.
  Vec3 eulerAngles{0};
  mutable Mat4 matrix{1};
  mutable bool isMatrixStale = true;
};

}  // namespace engine
