#pragma once

#include "board/effects/board_effect.h"

namespace engine {
class Animator;
}

// The banner of a cleared level, from which the reward flies to the coin counter.
class LevelClearEffect final : public BoardEffect {
 public:
  static constexpr const char* kPoolItem = "LevelClear";
  static constexpr const char* kClearClip = "clear";

  const ClassTable& Class() const override;
  void Release() override;

  void SetCoin(int levelClear);
  // Calls back when the coins have arrived, then returns to the pool.
  void Play(Vec3 coinPos, Action OnComplete);

  // Set by the template.
  Ref<engine::Animator> animator;
  Ref<Label> textCoin;

 private:
  void SendCoins(Vec3 coinPos, Action OnComplete);
  void ResetLastTrigger();

  std::string lastPlayAniName;
  float clearAniTime = 0;
};
