/*
 * Moves a take's coins to just above the given place within a second while they fade, then calls
 * back.
 */
#include "board/effects/combo_info.h"

const ClassTable& ComboInfo::Class() const {
  static const ClassTable table = Describe<ComboInfo>("ComboInfo", TNRecycler::Class());
  return table;
}

void ComboInfo::Release() {
  // Off here and again in SetCoin, so a reused label shows no particles until PlayAnimation.
  particle->SetActive(false);
  CoinLabel::Release();
}

void ComboInfo::SetCoin(int coin) {
  Show(engine::text::Thousands(coin), 1);
  particle->SetActive(false);
}

// It fades late, to be read before it goes.
void ComboInfo::PlayAnimation(Vec3 pos, Action OnComplete) {
  const Sequence rise = BeginSequence(std::move(OnComplete));
  rise.Append(tween::Move(GetTransform(), pos + Vec3(0, 1, -10), 1));
  InsertFade(rise, 0, 0, 1, Ease::InQuart);
  particle->SetActive(true);
}
