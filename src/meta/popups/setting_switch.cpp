/*
 * Shows a switch's state by swapping two sprites and moving the knob.
 */
#include "meta/popups/setting_switch.h"

#include "engine/render/sprite.h"

const ClassTable& SettingSwitch::Class() const {
  static const ClassTable table =
      Describe<SettingSwitch>("SettingSwitch", Component::Class()).Property("IsOn", &SettingSwitch::IsOn);
  return table;
}

void SettingSwitch::SetOn(bool value) {
  isOn = value;
  face->SetSprite(isOn ? "btn_round_blue" : "btn_round_grey");
  track->SetSprite(isOn ? "toggle_on" : "toggle_off");
  // Keeps the knob's distance from the middle and changes only its side: 0.4 becomes -0.4 when
  // off.
  knob->SetLocalX(std::copysign(knob->LocalPosition().x, isOn ? 1.0f : -1.0f));
}
