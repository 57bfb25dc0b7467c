#pragma once

#include "core/pool/tn_recycler.h"

namespace engine {
class Animator;
}

// The hammer striking a card. It calls back when the card is to go, then returns to the pool.
class ItemHammer final : public TNRecycler {
 public:
  static constexpr const char* kPoolItem = "ItemHammer";

  const ClassTable& Class() const override;
  void Play(Vec3 pos, Action OnComplete);

  // Set by the template.
  Ref<engine::Animator> animator;

 private:
  Routine CoHit(Action OnComplete);
};
