#pragma once

#include "board/effects/coin_label.h"

// The coins of one take, rising from where the card lay.
class ComboInfo final : public CoinLabel {
 public:
  static constexpr const char* kPoolItem = "ComboInfo";

  const ClassTable& Class() const override;
  void Release() override;

  void SetCoin(int coin);
  void PlayAnimation(Vec3 pos, Action OnComplete);

  // Set by the template.
  Ref<Object> particle;
};
