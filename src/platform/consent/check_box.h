#pragma once

#include "engine/prelude.h"

// A box that its button ticks and clears, with the message "Toggle".
class CheckBox final : public Component {
 public:
  const ClassTable& Class() const override;

  bool IsOn() const { return checkmark->IsActiveSelf(); }
  // This is not the player's doing, so nobody is told.
  void SetOn(bool isOn) { checkmark->SetActive(isOn); }

  Ref<Object> checkmark;
  // Gets the message, with this box as its argument, whenever the player changes it.
  Ref<Component> receiver;
  std::string message;

 private:
  void Toggle();
};
