#pragma once

#include "engine/base/math.h"
#include "engine/objects/object.h"

namespace engine {

// In screen points.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  // Since the last frame.
  Vec2 delta{0};
};

// For a component that wants the left button or the first finger on its object's collider.
class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  // Wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the up, when the pointer is still on the collider and has dragged nothing.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// For a component that wants the drags and wheel turns that begin on or below its object. The nearest
// object that has one gets them.
class DragHandler {
 public:
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

// Turns the mouse into calls of the handlers above, at the start of each frame.
class Pointer {
 public:
  // Calls `method` on the object's enabled handlers.
  template <class Handler, class Parameter, class Argument>
  static void Deliver(Object* object, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!object) return;
    for (Component* component : object->Components()) {
      auto* handler = dynamic_cast<Handler*>(component);
      if (handler && component->IsActiveAndEnabled()) Guarded([&] { (handler->*method)(argument); });
    }
  }

  // The object that was pressed last, which has the keyboard if it wants it; or null.
  static Object* Selected();
  static void Select(Object* object);

  // For the frame loop.
  static void Dispatch();
};

}  // namespace engine
