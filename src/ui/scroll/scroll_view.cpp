/*
 * Turns pointer input into movement of the item root and settles it on one item. Update tracks the
 * button and calls the down, press and up handlers in that order. The press handler projects the
 * drag onto the line to the neighbour that is being pulled in, and the release handler chooses
 * between that neighbour and the current item. Both finish through SetScrollIndex, which also
 * serves outside callers and announces changes. The handlers share the indices and the positions
 * saved by BeginDrag.
 */
#include "ui/scroll/scroll_view.h"

#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

using engine::Input, engine::Key;

namespace {

// The cosine of the widest angle between a drag and the line of the items.
constexpr float kLeastAlignment = 0.5f;
// A drag that pulls away from the neighbour moves the root by this share, so 2 units of finger
// travel give 1.
constexpr float kPullAwayShare = 0.5f;
constexpr Vec3 kExpendSlotOffset{0, -2, 0};

}  // namespace

const ClassTable& ScrollView::Class() const {
  static const ClassTable table = Describe<ScrollView>("ScrollView", Component::Class())
                                      .Property("currentIndex", &ScrollView::GetScrollIndex);
  return table;
}

void ScrollView::Awake() {
  if (itemRoot->Parent() != &GetObject()) Log::Warning("Item Root's Parent must be ScrollView!!!");
  if (itemRoot->GetTransform().LocalScale() != Vec3(1)) {
    Log::Warning("Item Root's LocalScale must be Vector3.one!!!");
  }
  for (const Ref<Object>& item : items) {
    if (itemRoot != item->Parent()) Log::Warning("Scroll Items Root's Parent must be ItemRoot!!!");
  }
  if (!viewCamera) viewCamera = Camera::Main();
  // Saved before Start moves the root, because each resting place is worked out from it.
  initPosition = itemRoot->GetTransform().LocalPosition();
}

void ScrollView::Announce(const std::string& message, const Event<ScrollView&>& event) {
  if (targetObject && !message.empty()) targetObject->SendMessage(message, GetObject());
  event.Raise(*this);
}

int ScrollView::ClampToItems(int index) const {
  return std::clamp(index, 0, std::max(static_cast<int>(items.size()) - 1, 0));
}

void ScrollView::SetScrollIndex(int index, float time) {
  Transform& root = itemRoot->GetTransform();
  // Ends a running tween first, since the target place is computed from where the root and the
  // item stand now.
  Tweens::Complete(root);
  index = ClampToItems(index);
  // Raised before the index changes, so a listener that calls GetScrollIndex still gets the old
  // one.
  if (index != currentIndex) Announce(messageScroll, onScroll);
  currentIndex = targetIndex = index;
  if (items.empty()) return;

  // The root's offset from the item, added to the initial place, brings the item to where the root
  // began: an item at x = 6 in a root that began at 0 sends the root to -6.
  Vec3 place = root.Position() - items[index]->GetTransform().Position() + initPosition;
  if (haveExpendSlot) place += kExpendSlotOffset;
  if ((place.y > 10 || index >= 1) && place.x >= 0) place.y += 1;
  if (time > 0) {
    tween::LocalMove(root, place, time).SetEase(Ease::InOutCubic).OnComplete([self = Ref(this)] {
      if (self) self->ScrollEnd();
    });
  } else {
    root.SetLocalPosition(place);
    ScrollEnd();
  }
}

void ScrollView::Update() {
  const BoxCollider* collider = GetObject().Get<BoxCollider>();
  if (Clock::DeltaTime() <= 0 || !viewCamera || !viewCamera->IsActiveAndEnabled()) return;
  if (!collider || !collider->IsEnabled()) return;

  // The button's state decides which handler runs, one per frame, so the release is handled in the
  // first later frame that finds the button up.
  if (!buttonDown) {
    buttonDown = Input::WasPressed(Key::MOUSE_LEFT);
    if (buttonDown) OnMouseButtonDown();
  } else if (Input::IsHeld(Key::MOUSE_LEFT)) {
    OnMouseButtonPress();
  } else {
    buttonDown = false;
    OnMouseButtonUp();
  }
}

bool ScrollView::IsPointerOnView() const {
  const BoxCollider* front = BoxCollider::At(Input::MousePosition());
  return front && &front->GetObject() == &GetObject();
}

Vec3 ScrollView::PointerPoint() const { return {viewCamera->ScreenToWorld(Input::MousePosition()), 0}; }
Vec3 ScrollView::Dragged() const { return (currentPosition - downPosition) * scrollSensitivity; }

// Finger and root are saved together because a drag is applied as an offset from both; renewing
// only one would make the items jump.
void ScrollView::BeginDrag() {
  downPosition = currentPosition = PointerPoint();
  rootPosition = itemRoot->GetTransform().LocalPosition();
}

void ScrollView::OnMouseButtonDown() {
  if (!IsPointerOnView()) return;
  Tweens::Complete(itemRoot->GetTransform());
  marginLock = true;
  BeginDrag();
  Announce(messageScrollBegin, onScrollBegin);
}

// Needs at least one item and a current index in range. A lone item gets itself as its neighbour.
int ScrollView::NeighbourPulledIn(Vec3 dragged) const {
  const int last = static_cast<int>(items.size()) - 1;
  if (currentIndex == 0) return std::min(1, last);
  if (currentIndex == last) return last - 1;
  const auto alongDrag = [&](int index) {
    const Vec3 offset = PlaceOf(index) - PlaceOf(currentIndex);
    return offset == Vec3(0) ? 0 : glm::dot(glm::normalize(offset), dragged);
  };
  // The drag brings in the item that lies against it. With items at x = 0, 3 and 6 and the middle
  // one current, a drag of -2 scores -2 for the next and 2 for the previous, so the next is
  // chosen.
  return alongDrag(currentIndex + 1) > alongDrag(currentIndex - 1) ? currentIndex - 1 : currentIndex + 1;
}

void ScrollView::OnMouseButtonPress() {
  if (!IsPointerOnView()) return;
  currentPosition = PointerPoint();
  const Vec3 dragged = Dragged();
  const float distance = glm::length(dragged);
  if (distance == 0 || (marginLock && distance <= margin)) return;
  if (std::exchange(marginLock, false)) Announce(messageScroll, onScroll);
  if (items.empty()) return;

  currentIndex = ClampToItems(currentIndex);
  targetIndex = NeighbourPulledIn(dragged);
  Vec3 axis(defaultDirection, 0);
  // With no neighbour to go to, the axis is turned against the drag, so the movement counts as
  // pulling away and is damped.
  if (glm::dot(axis, dragged) > 0) axis = -axis;
  if (targetIndex != currentIndex) axis = PlaceOf(currentIndex) - PlaceOf(targetIndex);
  if (axis == Vec3(0)) return;

  float alignment = glm::dot(glm::normalize(axis), dragged / distance);
  if (std::abs(alignment) < kLeastAlignment) return;
  if (alignment < 0) alignment *= kPullAwayShare;
  // The cosine times the distance is the part of the drag that lies along the axis; sideways
  // movement is dropped.
  itemRoot->GetTransform().SetLocalPosition(rootPosition + glm::normalize(axis) * alignment * distance);
  // A drag longer than the step makes the neighbour current at once and starts afresh from there,
  // so one long swipe can pass several items. With a time of 0, the end of the scroll is announced
  // during the drag too.
  if (alignment > 0 && glm::length(axis) < distance) {
    SetScrollIndex(targetIndex, 0);
    BeginDrag();
  }
}

void ScrollView::OnMouseButtonUp() {
  if (items.empty()) return;
  const int current = ClampToItems(currentIndex), target = ClampToItems(targetIndex);
  const Vec3 way = PlaceOf(current) - PlaceOf(target);
  // With items 4 units apart and a rate of 0.25, a drag of more than 1 unit towards the neighbour
  // goes on to it.
  const bool goesOn =
      glm::dot(Dragged(), way) > 0 && glm::length(Dragged()) > glm::length(way) * bounceBackRate;
  const int index = goesOn ? target : current;
  const float left = glm::length(itemRoot->GetTransform().LocalPosition() - initPosition + PlaceOf(index));
  // The time grows with the square root of the remaining way: at a speed of 1, 4 units take 2
  // seconds and 1 unit takes 1. A speed of 0 or less snaps at once.
  SetScrollIndex(index, bounceBackSpeed > 0 ? std::sqrt(left) / bounceBackSpeed : 0);
}
