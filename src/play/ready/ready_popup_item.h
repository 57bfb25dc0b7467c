#pragma once

#include "board/play_state.h"

// A booster of the ready popup. It shows a tick while selected, else how many are owned, or a plus sign.
class ReadyPopupItem : public Component {
 public:
  const ClassTable& Class() const override;

  // Not selected.
  void SetItem(PlayState::ITEM kind);
  void Use(bool isUse);
  int ItemCount() const;

  Ref<Sprite> icon;
  Ref<Object> check, count, plus;
  Ref<Label> itemCount;
  PlayState::ITEM ItemKind = PlayState::ITEM::NONE;
  bool IsUse = false;
};
