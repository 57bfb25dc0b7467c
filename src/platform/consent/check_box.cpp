/*
 * Flips the checkmark on the "Toggle" message and then tells the receiver; the checkmark's active
 * state is the only record.
 */
#include "platform/consent/check_box.h"

const ClassTable& CheckBox::Class() const {
  static const ClassTable table = Describe<CheckBox>("CheckBox", Component::Class())
                                      .Message("Toggle", &CheckBox::Toggle)
                                      .Property("isOn", &CheckBox::IsOn);
  return table;
}

void CheckBox::Toggle() {
  SetOn(!IsOn());
  // Called after the flip, so the receiver reads the new state from the box.
  if (receiver) receiver->Call(message, *this);
}
