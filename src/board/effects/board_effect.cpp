#include "board/effects/board_effect.h"

#include "core/pool/tn_pool.h"

void BoardEffect::Release() {
  Tweens::Kill(*this);
  TNRecycler::Release();
}

// The callback may have cleared the board, and this effect with it.
void BoardEffect::Finish(const Action& OnComplete) {
  if (OnComplete) OnComplete();
  if (State == RECYCLE_STATE::OCCUPIED) TNPool::Abandon(GetObject());
}

Sequence BoardEffect::BeginSequence(Action OnComplete) {
  const Sequence sequence(*this);
  sequence.SetTarget(*this).OnComplete([this, OnComplete = std::move(OnComplete)] { Finish(OnComplete); });
  return sequence;
}
