#pragma once

#include "board/play_state.h"

// The button of the hammer or the wave: it shows how many the player owns, or a plus sign for none.
class PlaySceneItem : public Component {
 public:
  const ClassTable& Class() const override;

  // NONE hides the button.
  void SetItem(PlayState::ITEM kind);
  void UpdateItem();
  // While its item is armed, the button stands in front of the dimming layer.
  void UseItem(bool isUse);

  Ref<Sprite> icon;
  Ref<Object> plus;
  // Its parent is the badge.
  Ref<Label> itemCount;
  PlayState::ITEM ItemKind = PlayState::ITEM::NONE;
};
