#pragma once

#include "core/pool/tn_recycler.h"

namespace engine {
class Animator;
}

// The banner of a cleared level, from which the reward flies to the coin counter.
class LevelClearEffect final : public TNRecycler {
 public:
  static constexpr const char* kPoolItem = "LevelClear";

  const ClassTable& Class() const override;
  void Release() override;

  void SetCoin(int levelClear);
  // Calls back when the coins have arrived, then returns to the pool.
  void Play(Vec3 coinPos, Action OnComplete);

  // Set by the template.
  Ref<engine::Animator> animator;
  Ref<Label> textCoin;

 private:
  Routine CoBanner(Vec3 coinPos, Action OnComplete);
  void ResetLastTrigger();

  std::string lastPlayAniName;
  float clearAniTime = 0;
  float timeClearAniTime = 0;
};
