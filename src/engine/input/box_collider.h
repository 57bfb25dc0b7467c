#pragma once

#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace engine {

// The area of an object that a pointer can hit. Only the front one is hit, whether or not anything on it
// listens, so a bare collider swallows the taps on all behind it.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vec2 area = Vec2(1)) : size(area, 1) {}
  const ClassTable& Class() const override;

  // The enabled collider in front at a screen point, in the order in which things are drawn; or null.
  static BoxCollider* At(Vec2 screenPoint);

  bool Contains(Vec2 worldPoint) const;
  Rect Bounds() const;

  // In the object's space. The centre's z places the collider in depth; the size's z has no effect.
  Vec3 center{0};
  Vec3 size;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
