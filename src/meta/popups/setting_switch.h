#pragma once

#include "engine/prelude.h"

// Shows whether one of the settings is on: a round button in colour or in grey, over a small slider.
class SettingSwitch : public Component {
 public:
  const ClassTable& Class() const override;

  bool IsOn() const { return isOn; }
  void SetOn(bool value);

  Ref<Sprite> face, track;
  // Rests as far left of the track's middle when off as it does right of it when on.
  Ref<Transform> knob;

 private:
  bool isOn = true;
};
