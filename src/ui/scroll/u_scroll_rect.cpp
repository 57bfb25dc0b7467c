/*
 * Chooses once per drag, when it begins, whether the scroll rect or its ancestors receive it, and
 * keeps that choice in a flag for the steps that follow. The potential drag arrives before the
 * choice, so both get it.
 */
#include "ui/scroll/u_scroll_rect.h"

using engine::DragHandler, engine::PointerEvent;

const ClassTable& UScrollRect::Class() const {
  static const ClassTable table = Describe<UScrollRect>("UScrollRect", ScrollRect::Class());
  return table;
}

void UScrollRect::DoForParents(void (DragHandler::*action)(const PointerEvent&),
                               const PointerEvent& event) const {
  for (Object* above = GetObject().Parent(); above; above = above->Parent()) {
    engine::Pointer::Deliver(above, action, event);
  }
}

void UScrollRect::OnInitializePotentialDrag(const PointerEvent& event) {
  DoForParents(&DragHandler::OnInitializePotentialDrag, event);
  ScrollRect::OnInitializePotentialDrag(event);
}

// By the whole way so far: a mouse's last step alone is a pixel in any direction.
void UScrollRect::OnBeginDrag(const PointerEvent& event) {
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  // With only vertical scrolling on, a way of (30, 10) goes to the ancestors and (10, 30) stays
  // here; equal parts stay here too.
  routeToParent = (!horizontal && way.x > way.y) || (!vertical && way.x < way.y);
  routeToParent ? DoForParents(&DragHandler::OnBeginDrag, event) : ScrollRect::OnBeginDrag(event);
}

void UScrollRect::OnDrag(const PointerEvent& event) {
  routeToParent ? DoForParents(&DragHandler::OnDrag, event) : ScrollRect::OnDrag(event);
}

void UScrollRect::OnEndDrag(const PointerEvent& event) {
  routeToParent ? DoForParents(&DragHandler::OnEndDrag, event) : ScrollRect::OnEndDrag(event);
  // Cleared last, because the delivery above still reads it.
  routeToParent = false;
}
