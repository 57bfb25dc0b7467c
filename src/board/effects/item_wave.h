#pragma once

#include "core/pool/tn_recycler.h"

// The wave that rolls over the board. It calls back when the water is calm, then returns to the pool.
class ItemWave final : public TNRecycler {
 public:
  static constexpr const char* kPoolItem = "ItemWave";
  static constexpr float kDuration = 3;

  const ClassTable& Class() const override;
  void Play(Action OnComplete);
};
