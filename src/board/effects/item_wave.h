#pragma once

#include "board/effects/board_effect.h"

// The wave that rolls over the board. It calls back when the water is calm, then returns to the pool.
class ItemWave final : public BoardEffect {
 public:
  static constexpr const char* kPoolItem = "ItemWave";
  static constexpr float kDuration = 3;

  const ClassTable& Class() const override;
  void Play(Action OnComplete);
};
