#pragma once

#include "board/effects/board_effect.h"

// Wobba cheers the fifth take of a combo and throws its bonus to the coin counter.
class WobbaCombo final : public BoardEffect {
 public:
  static constexpr const char* kPoolItem = "WobbaCombo";
  static constexpr float kThrowTime = 0.4f;
  static constexpr float kDuration = 3 * kThrowTime;

  const ClassTable& Class() const override;
  void Release() override;

  void SetCoin(int coin);
  // Calls back when the target, the counter's icon, has swallowed the coin.
  void Play(Object& target, Action OnComplete);

  // Set by the template, whose animation plays by itself.
  Ref<Label> comboText;
  Ref<Transform> comboBullet;

 private:
  void ResetBullet();
};
