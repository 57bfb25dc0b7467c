/*
 * The base class follows the pointer and calls OnHoverOver and OnHoverOut, while a subclass
 * supplies the look. Initialize runs at the end of Awake, and there UButtonScale notes the scale
 * that it later returns to.
 */
#pragma once

#include "engine/canvas/controls.h"
#include "engine/prelude.h"

// Base of the canvas buttons that change their look while they are held with the pointer on them.
class UButton : public Component {
 public:
  using EventType = engine::canvas::EventTrigger::Type;

  const ClassTable& Class() const override;

  void AddEvent(EventType eventType, std::function<void(const engine::PointerEvent&)> callback);
  void OnPointerEnter(const engine::PointerEvent& event);
  void OnPointerDown(const engine::PointerEvent& event);
  void OnPointerUp(const engine::PointerEvent& event);
  void OnPointerExit(const engine::PointerEvent& event);

 protected:
  virtual void Initialize() {}
  virtual void OnHoverOver() = 0;
  virtual void OnHoverOut() = 0;

 private:
  // Final, so that no subclass can drop the subscriptions by overriding it; setup of its own goes
  // into Initialize.
  void Awake() final;

  bool isIn = false;
  bool isDown = false;
};

// Grows while it is held.
class UButtonScale final : public UButton {
 public:
  const ClassTable& Class() const override;

  bool IsTweening() const { return tweener.IsActive(); }

  // The local scale to reach, not a factor: an object that rests at 2 would shrink to 1.1.
  Vec3 hoverScale{1.1f};
  float tweenDuration = 0.1f;

 private:
  void Initialize() override { orgScale = GetTransform().LocalScale(); }
  void OnHoverOver() override { ScaleTo(hoverScale); }
  void OnHoverOut() override { ScaleTo(orgScale); }
  void OnDisable() override;
  void ScaleTo(Vec3 scale);

  Tween tweener;
  Vec3 orgScale{1};
};
