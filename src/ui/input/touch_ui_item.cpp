/*
 * Carries a press through a chain of nested touch items, linked by `parentUIItem`, and reports
 * each change. The touch manager calls Press first, then UpdateTouch and CurrentOverUIItem as the
 * finger moves, and Release at the end. GoDown and GoUp change `isPressed` along the chain, and
 * Report raises the events and starts the handler. The resting collider size is kept apart from
 * the grown one, so that it can be put back. `IsExcuteButton` is shared by all items and lets one
 * handler run at a time.
 */
#include "ui/input/touch_ui_item.h"

#include "core/tasks/task_manager.h"
#include "engine/input/box_collider.h"
#include "ui/input/touch_ui_manager.h"

namespace {

// A held item steps in front of its neighbours, so that the finger stays with it where they overlap.
constexpr float kHeldLift = 0.1f;
constexpr float kStillMillimetersPerFrame = 1;

// The item is only used before the first wait, but may be gone by the end.
Routine CoRunHandler(Ref<TouchUIItem> item, std::string name) {
  *TouchUIItem::IsExcuteButton = true;
  // Clears the flag on every way out, the early returns included; left set, it would block the
  // handlers of all items.
  const OnScopeExit letOthersRun([] { *TouchUIItem::IsExcuteButton = false; });
  if (!name.starts_with("CoOn")) {
    item->sendMessageTarget->SendMessage(name, *item);
    co_return;
  }

  Component* receiver = item->sendMessageTargetComponent.Get();
  // A missing receiver and a receiver that does not answer to the name both end in the error
  // below.
  const std::optional<Value> answer = receiver ? receiver->Call(name, *item) : std::nullopt;
  if (!answer) {
    Log::Error("The handler '{}' of '{}' has no receiver", name, item->GetObject().Path());
    co_return;
  }
  const RoutineHandle handler = answer->Or(RoutineHandle());
  co_await handler;
}

bool IsStill(const UITouch& touch) {
  // Counts the movement of one frame: at 0.1 mm per pixel, 9 pixels are still and 12 are not.
  const float millimeters = glm::length(touch.deltaPosition) * TouchUIManager::PIXEL_TO_MILLIMETER();
  return touch.phase == engine::TouchPhase::Stationary ||
         (touch.phase == engine::TouchPhase::Moved && millimeters < kStillMillimetersPerFrame);
}

}  // namespace

const ClassTable& TouchUIItem::Class() const {
  static const ClassTable table =
      Describe<TouchUIItem>("TouchUIItem", Component::Class())
          .Message("SimulateClick", &TouchUIItem::SimulateClick)
          .Property("IsPressed", &TouchUIItem::IsPressed)
          .Property("isHoverEnabled", &TouchUIItem::isHoverEnabled)
          .Property("SendMessageOnClickMethodName", &TouchUIItem::SendMessageOnClickMethodName);
  return table;
}

void TouchUIItem::Awake() {
  if (isChildOfAnotherUIItem) UpdateParent();
  UpdateDefaultColliderSize();
}

void TouchUIItem::Start() {
  TouchUIManager::Instance();
  if (isChildOfAnotherUIItem && !parentUIItem) UpdateParent();
}

void TouchUIItem::UpdateParent() {
  // Starts from the object above, so that the item cannot become its own parent.
  const Object* above = GetObject().Parent();
  parentUIItem = above ? above->GetInParents<TouchUIItem>() : nullptr;
}

bool TouchUIItem::IsSelfOrAncestorOf(const TouchUIItem* item) const {
  while (item && item != this) item = item->ParentUIItem();
  return item != nullptr;
}

bool TouchUIItem::Press(const UITouch& newTouch, TouchUIItem* sentFromChild) {
  // An item that is already down also ends the walk up through the parents.
  if (isPressed) return false;
  // A pooled row may have woken before it was put into its list.
  if (isChildOfAnotherUIItem && !parentUIItem) UpdateParent();
  touch = newTouch;
  if ((!sentFromChild || registerPressFromChildren) && IsEnabled()) {
    isHoverOver = true;
    // Only marks the item as pressed; OnDown waits until UpdateTouch has seen the finger rest. A
    // tap shorter than that still gives up and click on release, without a down.
    if (IsPressDelayed()) {
      isPressed = true;
      stationarySec = 0;
    } else {
      GoDown(true);
    }
  }
  if (parentUIItem) parentUIItem->Press(newTouch, this);
  return true;
}

void TouchUIItem::UpdateTouch(const UITouch& newTouch) {
  // With frames of 0.02 s, the third still frame in a row reaches 0.06 and passes the threshold; a
  // move before that starts the count again. Once it is passed, this branch stays shut until the
  // next press.
  if (IsEnabled() && isPressed && IsPressDelayed() && stationarySec < DELAYED_PRESS_THRESHOLD) {
    stationarySec = IsStill(newTouch) ? stationarySec + Clock::UnscaledDeltaTime() : 0;
    if (stationarySec >= DELAYED_PRESS_THRESHOLD) {
      // GoDown stops at an item that is pressed already, so the mark set by Press has to go first.
      isPressed = false;
      GoDown(true);
    }
  }
  touch = newTouch;
  if (parentUIItem) parentUIItem->UpdateTouch(newTouch);
}

// An item stays down while the finger is on it or on something below it. Otherwise it goes up and
// the question passes to its parent, so a finger that slides from a row onto the list behind it is
// then held by the list.
TouchUIItem* TouchUIItem::CurrentOverUIItem(TouchUIItem* overItem) {
  TouchUIItem* held = this;
  if (overItem == this) {
    // The collider is not grown here, since it keeps its pressed size until Release or Exit.
    if (!isPressed && isHoverEnabled && IsEnabled()) GoDown(false);
  } else if (!isPressed) {
    if (parentUIItem) held = parentUIItem->CurrentOverUIItem(overItem);
  } else if (!IsSelfOrAncestorOf(overItem)) {
    // The parents answer first, because GoUp has to stop below the one that keeps the finger.
    held = parentUIItem ? parentUIItem->CurrentOverUIItem(overItem) : nullptr;
    GoUp(false, held);
  }
  // An item with the hover flag keeps its hold even when the finger has left, which is how it can
  // go down again on its return.
  return isHoverEnabled ? this : held;
}

void TouchUIItem::Release() {
  for (TouchUIItem* item = this; item; item = item->ParentUIItem()) {
    item->RestoreCollider();
    if (item->isPressed) {
      // This also takes up the pressed ancestors in an unbroken chain, so they get a release below
      // but no click. An item that the finger has left is no longer pressed and does not click
      // either.
      item->GoUp(false, nullptr);
      item->Report(item->OnClick, item->OnClickUIItem, item->SendMessageOnClickMethodName);
    }
    item->Report(item->OnRelease, item->OnReleaseUIItem, item->SendMessageOnReleaseMethodName);
  }
}

void TouchUIItem::Exit() { GoUp(true, nullptr); }

// Reports in the order of a real click, but leaves `isPressed` alone and tells the parents
// nothing.
void TouchUIItem::SimulateClick() {
  GrowCollider();
  Report(OnDown, OnDownUIItem, SendMessageOnDownMethodName);
  RestoreCollider();
  Report(OnUp, OnUpUIItem, SendMessageOnUpMethodName);
  Report(OnClick, OnClickUIItem, SendMessageOnClickMethodName);
  Report(OnRelease, OnReleaseUIItem, SendMessageOnReleaseMethodName);
}

bool TouchUIItem::HoverOver(const TouchUIItem* previous) {
  if (!std::exchange(isHoverOver, true)) {
    GoDown(false);
    Report(OnHoverOver, OnHoverOverUIItem, {});
  }
  // The parent is asked before `previous` is compared, so that the hover reaches it in either
  // case.
  const bool isMetAbove = parentUIItem && parentUIItem->isHoverEnabled && parentUIItem->HoverOver(previous);
  return isMetAbove || previous == this;
}

void TouchUIItem::HoverOut(const TouchUIItem* current) {
  // Moving onto a nested item does not count as leaving this one.
  if (IsSelfOrAncestorOf(current)) return;
  if (std::exchange(isHoverOver, false)) {
    // Stops below the parent, which decides for itself in the call at the end.
    GoUp(true, ParentUIItem());
    Report(OnHoverOut, OnHoverOutUIItem, {});
  }
  if (parentUIItem && parentUIItem->isHoverEnabled) parentUIItem->HoverOut(current);
}

// Sets the flag before reporting, so listeners see the new state. The walk ends at the first item
// that is already down, which thus gets no second OnDown.
void TouchUIItem::GoDown(bool growsCollider) {
  for (TouchUIItem* item = this; item && !item->isPressed; item = item->ParentUIItem()) {
    item->isPressed = true;
    if (growsCollider) item->GrowCollider();
    item->Report(item->OnDown, item->OnDownUIItem, item->SendMessageOnDownMethodName);
  }
}

// `root` stays down, as does everything above it; null lets the whole pressed chain go up.
void TouchUIItem::GoUp(bool restoresCollider, const TouchUIItem* root) {
  for (TouchUIItem* item = this; item && item != root && item->isPressed; item = item->ParentUIItem()) {
    item->isPressed = false;
    if (restoresCollider) item->RestoreCollider();
    item->Report(item->OnUp, item->OnUpUIItem, item->SendMessageOnUpMethodName);
  }
}

void TouchUIItem::Report(const Event<>& plain, const Event<TouchUIItem&>& withItem,
                         const std::string& handlerName) {
  plain.Raise();
  withItem.Raise(*this);
  // A handler that comes while another runs is dropped, not queued; the events above go out
  // regardless.
  if (!sendMessageTarget || handlerName.empty() || *IsExcuteButton) return;
  TaskManager::StartRoutine(CoRunHandler(this, handlerName));
}

BoxCollider* TouchUIItem::Collider() const { return GetObject().Get<BoxCollider>(); }

void TouchUIItem::GrowCollider() {
  BoxCollider* collider = Collider();
  if (!isHoverEnabled || !collider) return;
  // The allowance goes on both sides: at 9 mm, a button 20 mm wide becomes 38 mm. It is added to
  // the present size, so growing twice without a restore in between would add it twice.
  const float allowance = 2 * TouchUIManager::buttonExpandThreshold();
  collider->size += Vec3(allowance, allowance, 0);
  collider->center.z -= kHeldLift;
  colliderDownSize = collider->size;
}

void TouchUIItem::RestoreCollider() {
  BoxCollider* collider = Collider();
  if (!isHoverEnabled || !collider) return;
  collider->center = colliderCenter;
  collider->size = colliderDownSize = colliderSize;
}

void TouchUIItem::SetColliderSize(float rate) {
  BoxCollider* collider = Collider();
  // Works from the stored pressed size, so repeated calls do not add up. An item scaled to 0.8
  // takes a rate of 1.25: a width of 4 becomes 5, which again measures 4 in the world.
  if (isHoverEnabled && collider) collider->size = Vec3(Vec2(colliderDownSize) * rate, collider->size.z);
}

// Meant for a collider at rest; taken while it is grown, the grown size would become the one to go
// back to.
void TouchUIItem::UpdateDefaultColliderSize() {
  if (const BoxCollider* collider = Collider()) {
    colliderCenter = collider->center;
    colliderSize = colliderDownSize = collider->size;
  }
}

TouchUIItem* UIItemControl::Item() {
  if (!uiItem) uiItem = GetObject().Get<TouchUIItem>();
  return uiItem.Get();
}

void UIItemControl::OnDisable() {
  // Asks `uiItem` and not Item(), as there is nothing to remove where no item was ever looked up.
  if (!uiItem) return;
  for (Event<>* event : {&uiItem->OnDown, &uiItem->OnUp, &uiItem->OnClick, &uiItem->OnRelease}) {
    event->Remove(*this);
  }
  uiItem->OnDownUIItem.Remove(*this);
  uiItem->OnUpUIItem.Remove(*this);
}
