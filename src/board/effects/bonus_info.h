#pragma once

#include "board/effects/coin_label.h"

// The coins that a stock card turns into at a clear.
class BonusInfo final : public CoinLabel {
 public:
  static constexpr const char* kPoolItem = "BonusInfo";

  const ClassTable& Class() const override;

  void SetDeckCoin(int combo, int coin);
  // It appears as the card, which rises for `duration`, nears the top.
  void PlayAnimationDeckCoin(float duration, Action OnComplete);
};
