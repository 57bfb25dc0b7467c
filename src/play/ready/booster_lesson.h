#pragma once

#include "board/play_state.h"
#include "core/data/records.h"

// A level on which the ready popup introduces a booster, by selecting it and giving a few for free.
struct BoosterLesson {
  // The lesson of that level, unless the player has had its gift or knows the booster; else null.
  static const BoosterLesson* DueOn(const Data::Level& level);

  void GiveGift() const;

  int packIndex;
  int levelIndex;
  PlayState::ITEM booster;
  int giftCount;
  const char* giftKey;
};
