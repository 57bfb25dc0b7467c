#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/input/pointer.h"

namespace engine {
class Renderer;
}

// Controls for tools and dialogs. Each needs a collider on its object.
namespace engine::canvas {

// Base of the controls: darkens a renderer while it is pressed, and dims it while it cannot be used.
class Selectable : public Component, public PointerHandler {
 public:
  const ClassTable& Class() const override;

  bool IsInteractable() const { return isInteractable; }
  void SetInteractable(bool value);

  // Optional; it is white at rest.
  Ref<Renderer> targetGraphic;

 protected:
  void OnPointerDown(const PointerEvent&) override { ShowState(true); }
  void OnPointerUp(const PointerEvent&) override { ShowState(false); }
  void OnDisable() override { ShowState(false); }

 private:
  void ShowState(bool isPressed);

  bool isInteractable = true;
};

class Button final : public Selectable {
 public:
  const ClassTable& Class() const override;

  Event<> onClick;

 private:
  void OnPointerClick(const PointerEvent&) override;
};

class Toggle;

// Of the toggles that belong to it, at most one is on, and a click cannot switch that one off.
class ToggleGroup final : public Component {
 public:
  const ClassTable& Class() const override;

 private:
  friend class Toggle;
  Ref<Toggle> chosen;
};

class Toggle final : public Selectable {
 public:
  const ClassTable& Class() const override;

  bool IsOn() const { return isOn; }
  // Raises onValueChanged when that changes it.
  void SetIsOn(bool value);

  Event<bool> onValueChanged;
  // The mark, which shows while the toggle is on.
  Ref<Renderer> graphic;
  Ref<ToggleGroup> group;

 private:
  void Awake() override { ShowMark(); }
  void OnPointerClick(const PointerEvent&) override;
  void ShowMark();

  bool isOn = false;
};

// Offers the pointer events of its object as events, for components that are no handlers themselves.
class EventTrigger final : public Component, public PointerHandler {
 public:
  enum class Type { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

  const ClassTable& Class() const override;

  Event<const PointerEvent&>& On(Type type) { return triggers[type]; }

 private:
  void OnPointerEnter(const PointerEvent& event) override { On(Type::PointerEnter).Raise(event); }
  void OnPointerExit(const PointerEvent& event) override { On(Type::PointerExit).Raise(event); }
  void OnPointerDown(const PointerEvent& event) override { On(Type::PointerDown).Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { On(Type::PointerUp).Raise(event); }
  void OnPointerClick(const PointerEvent& event) override { On(Type::PointerClick).Raise(event); }

  std::map<Type, Event<const PointerEvent&>> triggers;
};

}  // namespace engine::canvas
