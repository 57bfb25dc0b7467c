/*
 * Finds the frontmost box under a screen point. Colliders enter a shared list when enabled and
 * leave it when disabled; At goes through that list, converts the point by each object's own
 * camera, drops misses and clipped hits, and keeps the highest rank.
 */
#include "engine/input/box_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/objects/describe.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"

namespace engine {
namespace {

// Holds plain pointers without owning them, so each collider must take itself out.
PerRun<std::vector<BoxCollider*>> enabledColliders;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Every enabled ClipRect from the object up to its root must contain the point.
bool IsClippedAt(const Object& object, Vec2 worldPoint) {
  const auto* clip = object.Get<ClipRect>();
  if (clip && clip->IsEnabled() && !clip->WorldArea().Contains(worldPoint)) return true;
  return object.Parent() && IsClippedAt(*object.Parent(), worldPoint);
}

// Compares as the object's position in the tree does.
std::vector<int> TreePosition(const Object& object) {
  // Builds the sibling indexes from the root down. Vectors compare item by item, so a child {0, 2,
  // 1} comes after its parent {0, 2} and before {0, 3}.
  const Object* parent = object.Parent();
  std::vector<int> position = parent ? TreePosition(*parent) : std::vector<int>();
  const std::vector<Object*> siblings = parent ? parent->Children() : World::Roots();
  position.push_back(static_cast<int>(std::ranges::find(siblings, &object) - siblings.begin()));
  return position;
}

}  // namespace

const ClassTable& BoxCollider::Class() const {
  static const ClassTable table = Describe<BoxCollider>("BoxCollider", Component::Class())
                                      .Property("center", &BoxCollider::center)
                                      .Property("size", &BoxCollider::size);
  return table;
}

BoxCollider* BoxCollider::At(Vec2 screenPoint) {
  BoxCollider* front = nullptr;
  std::pair<float, float> frontRank;
  for (BoxCollider* collider : *enabledColliders) {
    const Object& object = collider->GetObject();
    const Camera* camera = Camera::Showing(object);
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    const Vec2 point = camera->ScreenToWorld(screenPoint);
    if (!collider->Contains(point) || IsClippedAt(object, point)) continue;

    // Camera depth decides first, then the lower world z, negated so that the greater rank wins: z
    // -1 beats z 2.
    const std::pair rank(camera->depth, -collider->GetTransform().ToWorld(collider->center).z);
    // The tree paths are built only on an exact tie, as they are costly; the later object in the
    // tree wins.
    if (!front || rank > frontRank ||
        (rank == frontRank && TreePosition(object) > TreePosition(front->GetObject()))) {
      front = collider;
      frontRank = rank;
    }
  }
  return front;
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
  const Mat4& matrix = GetTransform().Matrix();
  const Vec2 right(matrix[0]), up(matrix[1]);
  const float area = Cross(right, up);
  // Seen edge on, or scaled to nothing.
  if (std::abs(area) < 1e-6f) return false;
  const Vec2 offset = worldPoint - Vec2(GetTransform().ToWorld(center));
  // Solves offset = x * right + y * up by cross products, which also handles turned and skewed
  // boxes. With right (2, 0), up (0, 2) and offset (1, 0), area is 4 and x is 2 / 4 = 0.5, in the
  // box's own units.
  return Rect::Around(Vec2(0), Vec2(size)).Contains(Vec2(Cross(offset, up), Cross(right, offset)) / area);
}

Rect BoxCollider::Bounds() const {
  return Rect::Around(Vec2(center), Vec2(size)).Transformed(GetTransform().Matrix());
}

void BoxCollider::OnEnable() { enabledColliders->push_back(this); }
void BoxCollider::OnDisable() { std::erase(*enabledColliders, this); }

}  // namespace engine
