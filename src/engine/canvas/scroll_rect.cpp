/*
 * Moves a content rectangle by drag, wheel or code, within bounds that Limits works out afresh.
 * Dragging places the content directly, while Update measures its speed; once it is let go, Coast
 * spends that speed or springs the content back. Update also compares positions between frames,
 * which is how it notices a move from any source and raises onValueChanged.
 */
#include "engine/canvas/scroll_rect.h"

#include <cmath>

#include "engine/canvas/scroll_physics.h"
#include "engine/objects/describe.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"

namespace engine::canvas {
namespace {

constexpr float kSpringSeconds = 0.1f;
// The share of its speed that coasting content keeps after a second.
constexpr float kSpeedKept = 0.1f;
// In units a second; also sets how near the spring must come before it snaps to the edge.
constexpr float kStopSpeed = 0.03f;

}  // namespace

const ClassTable& ScrollRect::Class() const {
  static const ClassTable table = Describe<ScrollRect>("UI::ScrollRect", Component::Class())
                                      .Property("normalizedPosition", &ScrollRect::NormalizedPosition);
  return table;
}

Vec2 ScrollRect::Position() const { return Vec2(content->GetTransform().LocalPosition()); }

// An axis that is switched off keeps its place, whatever the callers work out for it.
void ScrollRect::MoveTo(Vec2 position) {
  if (horizontal) content->GetTransform().SetLocalX(position.x);
  if (vertical) content->GetTransform().SetLocalY(position.y);
}

Rect ScrollRect::Limits() const {
  // A window from -5 to 5 over content from -10 to 10 gives -5 to 5. Content from -2 to 2 gives
  // low 3 and high -3, which collapse to x = -3 and y = 3: left and top edges meet.
  const Rect window = GetObject().GetOrAdd<RectTransform>().LocalRect(), inner = content->LocalRect();
  const Vec2 low = window.max - inner.max, high = window.min - inner.min;
  return {{std::min(low.x, high.x), low.y}, {high.x, std::max(low.y, high.y)}};
}

Vec2 ScrollRect::NormalizedPosition() const {
  Vec2 share(0);
  if (!content) return share;
  const Rect limits = Limits();
  for (int axis = 0; axis < 2; ++axis) {
    // The share runs against the position, as the highest position shows the lower left corner. An
    // axis without room to scroll stays at 0.
    if (limits.Size()[axis] > 0) share[axis] = (limits.max - Position())[axis] / limits.Size()[axis];
  }
  return share;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
  // Otherwise leftover speed would carry the content away from the place just set.
  velocity = Vec2(0);
  if (content) MoveTo(Limits().max - Limits().Size() * value);
}

Vec2 ScrollRect::LocalPoint(Vec2 screenPoint) const {
  const Camera* camera = Camera::Showing(GetObject());
  return camera ? Vec2(GetTransform().ToLocal({camera->ScreenToWorld(screenPoint), 0})) : Vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  isDragging = true;
  // Keeps the grabbed point under the pointer: content at 2 grabbed at 5 gives -3, so a pointer at
  // 6 puts it at 3.
  grabOffset = Position() - LocalPoint(event.position);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!isDragging || !content) return;
  Vec2 position = LocalPoint(event.position) + grabOffset;
  const Rect limits = Limits();
  if (movementType == MovementType::CLAMPED) position = glm::clamp(position, limits.min, limits.max);
  if (movementType == MovementType::ELASTIC) {
    // Needs no null check, because Limits has added the RectTransform if there was none.
    const Vec2 window = GetObject().Get<RectTransform>()->Size();
    for (int axis = 0; axis < 2; ++axis) {
      // RubberBand counts from 0, so the lower limit is taken off and put back.
      position[axis] =
          limits.min[axis] + RubberBand((position - limits.min)[axis], limits.Size()[axis], window[axis]);
    }
  }
  MoveTo(position);
}

void ScrollRect::OnWheel(float notches) {
  if (!content) return;
  velocity = Vec2(0);
  // If both axes are on, the wheel moves only the vertical one.
  const Vec2 position = Position() + (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * scrollSensitivity;
  const bool isFree = movementType == MovementType::UNRESTRICTED;
  MoveTo(isFree ? position : glm::clamp(position, Limits().min, Limits().max));
}

void ScrollRect::OnDisable() {
  isDragging = false;
  velocity = Vec2(0);
}

void ScrollRect::Update() {
  // Unscaled, so lists still move when game time is slowed or stopped.
  const float deltaTime = Clock::UnscaledDeltaTime();
  if (!content || deltaTime <= 0) return;
  if (!isDragging) {
    Coast(deltaTime);
  } else if (inertia) {
    // Averaging evens out jerky input: a steady 10 units a second reads as 5, then 7.5.
    velocity = glm::mix(velocity, (Position() - lastPosition) / deltaTime, 0.5f);
  }
  if (std::exchange(lastPosition, Position()) != Position()) onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::Coast(float deltaTime) {
  const Rect limits = Limits();
  Vec2 position = Position();
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity[axis];
    const auto inside = [&] { return std::clamp(position[axis], limits.min[axis], limits.max[axis]); };
    if (movementType == MovementType::ELASTIC && position[axis] != inside()) {
      position[axis] = SmoothDamp(position[axis], inside(), speed, kSpringSeconds, deltaTime);
      if (std::abs(position[axis] - inside()) < kStopSpeed * deltaTime) position[axis] = inside();
      continue;
    }
    // The power makes the slowdown independent of frame rate: two half-second steps each keep
    // 0.316, together 0.1.
    speed = std::abs(speed) < kStopSpeed ? 0 : speed * std::pow(kSpeedKept, deltaTime);
    position[axis] += speed * deltaTime;
    if (movementType == MovementType::CLAMPED) position[axis] = inside();
  }
  MoveTo(position);
}

}  // namespace engine::canvas
