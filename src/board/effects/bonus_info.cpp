/*
 * Sets the coin amount invisible, then fades it in, lifts it and fades it out before calling back.
 */
#include "board/effects/bonus_info.h"

const ClassTable& BonusInfo::Class() const {
  static const ClassTable table = Describe<BonusInfo>("BonusInfo", TNRecycler::Class());
  return table;
}

void BonusInfo::SetDeckCoin(int, int coin) { Show("x" + engine::text::Thousands(coin), 0); }

void BonusInfo::PlayAnimationDeckCoin(float duration, Action OnComplete) {
  const float appears = 0.6f * duration;
  const Sequence rise = BeginSequence(std::move(OnComplete));
  // For a duration of 1 it appears at 0.6, rises until 1.2 and is gone at 1.3, which is when the
  // callback runs.
  rise.Insert(appears, tween::MoveY(GetTransform(), GetTransform().Position().y + 1.2f, 0.6f * duration));
  InsertFade(rise, appears, 1, 0.1f);
  InsertFade(rise, appears + 0.2f, 0, 0.5f * duration, Ease::InQuad);
}
