#pragma once

#include "ui/input/touch_ui_item.h"

// Plays sound effects on the events of a touch item.
class UISound final : public UIItemControl {
 public:
  enum Moment { DOWN, UP, CLICK, RELEASE };

  const ClassTable& Class() const override;

  void PlayDownSound() { PlaySound(buttonSounds[DOWN]); }
  void PlayUpSound() { PlaySound(buttonSounds[UP]); }
  void PlayClickSound() { PlaySound(buttonSounds[CLICK]); }
  void PlayReleaseSound() { PlaySound(buttonSounds[RELEASE]); }
  static void PlaySound(std::string_view clipName);

  // A clip for each moment; an empty name is silent.
  std::array<std::string, 4> buttonSounds;

 private:
  void OnEnable() override;
};
