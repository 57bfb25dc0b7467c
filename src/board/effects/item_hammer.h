#pragma once

#include "board/effects/board_effect.h"

namespace engine {
class Animator;
}

// The hammer striking a card. It calls back when the card is to go, then returns to the pool.
class ItemHammer final : public BoardEffect {
 public:
  static constexpr const char* kPoolItem = "ItemHammer";
  static constexpr const char* kTrigger = "hit";
  static constexpr float kStrikeTime = 0.3f;
  static constexpr float kDuration = 1.3f;

  const ClassTable& Class() const override;
  void Play(Vec3 pos, Action OnComplete);

  // Set by the template.
  Ref<engine::Animator> animator;
};
