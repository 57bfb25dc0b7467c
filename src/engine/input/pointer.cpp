/*
 * Turns the frame's mouse state into handler calls on the object under the pointer. Dispatch finds
 * that object once and passes it to Hover, Move, Press and Release, which share one event and
 * remember the hovered, pressed and dragged objects between frames. It reads presses and releases
 * that Input keeps for one frame only, so it has to run once after each Input::BeginFrame.
 */
#include "engine/input/pointer.h"

#include "engine/base/per_run.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float kDragThresholdPixels = 10;

struct State {
  PointerEvent event;
  Ref<Object> hovered, pressed, dragged, selected;
  bool isDragging = false;
};
PerRun<State> state;

Object* DragTargetOf(Object* object) {
  while (object && !object->Get<DragHandler>()) object = object->Parent();
  return object;
}

void Hover(Object* hit) {
  if (state->hovered == hit) return;
  Pointer::Deliver(state->hovered.Get(), &PointerHandler::OnPointerExit, state->event);
  state->hovered = hit;
  Pointer::Deliver(hit, &PointerHandler::OnPointerEnter, state->event);
}

void Press(Object* hit) {
  state->event.pressPosition = state->event.position;
  // A press where nothing is hit clears the selection too.
  state->pressed = state->selected = hit;
  state->dragged = DragTargetOf(hit);
  Pointer::Deliver(hit, &PointerHandler::OnPointerDown, state->event);
  Pointer::Deliver(state->dragged.Get(), &DragHandler::OnInitializePotentialDrag, state->event);
}

void Move(Object* hit) {
  const PointerEvent& event = state->event;
  Pointer::Deliver(hit, &PointerHandler::OnPointerMove, event);
  if (!state->dragged) return;
  // From (100, 100) to (106, 108) is a distance of exactly 10, which starts the drag; OnDrag
  // follows in the same frame.
  if (!state->isDragging && glm::distance(event.position, event.pressPosition) >= kDragThresholdPixels) {
    state->isDragging = true;
    Pointer::Deliver(state->dragged.Get(), &DragHandler::OnBeginDrag, event);
  }
  if (state->isDragging) Pointer::Deliver(state->dragged.Get(), &DragHandler::OnDrag, event);
}

void Release(const Object* hit) {
  Object* pressed = std::exchange(state->pressed, nullptr).Get();
  Object* dragged = std::exchange(state->dragged, nullptr).Get();
  Pointer::Deliver(pressed, &PointerHandler::OnPointerUp, state->event);
  // A drag that ends over the object where it began gives no click.
  if (std::exchange(state->isDragging, false)) {
    Pointer::Deliver(dragged, &DragHandler::OnEndDrag, state->event);
  } else if (pressed == hit) {
    Pointer::Deliver(pressed, &PointerHandler::OnPointerClick, state->event);
  }
}

}  // namespace

Object* Pointer::Selected() { return state->selected.Get(); }
void Pointer::Select(Object* object) { state->selected = object; }

void Pointer::Dispatch() {
  PointerEvent& event = state->event;
  event.delta = Input::MousePosition() - event.position;
  event.position = Input::MousePosition();
  const bool hasMoved = event.delta != Vec2(0);
  const bool wasPressed = Input::WasPressed(Key::MOUSE_LEFT);
  const bool wasReleased = Input::WasReleased(Key::MOUSE_LEFT);
  // A still pointer costs no collider lookup, so hover is only looked at again with the next
  // input.
  if (!hasMoved && !wasPressed && !wasReleased && Input::WheelDelta() == 0) return;

  const BoxCollider* collider = BoxCollider::At(event.position);
  Object* hit = collider ? &collider->GetObject() : nullptr;
  Hover(hit);
  // The move goes before the press, so the jump of a finger that lands elsewhere is no drag, and
  // before the release, so the last stretch still counts.
  if (hasMoved) Move(hit);
  if (wasPressed) Press(hit);
  if (wasReleased) Release(hit);
  if (Input::WheelDelta() != 0) Deliver(DragTargetOf(hit), &DragHandler::OnWheel, Input::WheelDelta());
}

}  // namespace engine
