/*
 * Pointer events change the state of a control, which shows it through a renderer and tells
 * listeners through its events. Button and Toggle act on a click only while Selectable counts them
 * as interactable. Each class table is built on the first call, from the table of its base class.
 */
#include "engine/canvas/controls.h"

#include "engine/objects/describe.h"
#include "engine/render/renderer.h"

namespace engine::canvas {
namespace {

constexpr Color kPressed{0.8f, 0.8f, 0.8f, 1};
constexpr Color kUnusable{0.8f, 0.8f, 0.8f, 0.5f};

}  // namespace

const ClassTable& Selectable::Class() const {
  static const ClassTable table = Describe<Selectable>("UI::Selectable", Component::Class())
                                      .Property("interactable", &Selectable::IsInteractable);
  return table;
}

void Selectable::SetInteractable(bool value) {
  isInteractable = value;
  // Paints the state of rest, so a press under way loses its shade.
  ShowState(false);
}

void Selectable::ShowState(bool isPressed) {
  if (targetGraphic) targetGraphic->SetColor(!isInteractable ? kUnusable : isPressed ? kPressed : kWhite);
}

const ClassTable& Button::Class() const {
  static const ClassTable table = Describe<Button>("UI::Button", Selectable::Class());
  return table;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Raise();
}

const ClassTable& ToggleGroup::Class() const {
  static const ClassTable table = Describe<ToggleGroup>("UI::ToggleGroup", Component::Class());
  return table;
}

const ClassTable& Toggle::Class() const {
  static const ClassTable table =
      Describe<Toggle>("UI::Toggle", Selectable::Class()).Property("isOn", &Toggle::IsOn);
  return table;
}

void Toggle::SetIsOn(bool value) {
  // Stores the value first and stops when nothing changed, so listeners hear of real changes only.
  if (std::exchange(isOn, value) == value) return;
  if (isOn && group) {
    // The group names the new toggle before the old one is switched off, so listeners of the old
    // one, which hear first, already find the new one on.
    const Ref<Toggle> before = std::exchange(group->chosen, this);
    // Switching off leaves `chosen` as it is, so a toggle switched off by code and on again finds
    // itself here and must not undo its own change.
    if (before && before != this) before->SetIsOn(false);
  }
  ShowMark();
  onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // In a group a click asks for on, which does nothing to a toggle that is on already.
  if (IsInteractable()) SetIsOn(group || !isOn);
}

void Toggle::ShowMark() {
  if (graphic) graphic->SetEnabled(isOn);
}

const ClassTable& EventTrigger::Class() const {
  static const ClassTable table = Describe<EventTrigger>("EventTrigger", Component::Class());
  return table;
}

}  // namespace engine::canvas
