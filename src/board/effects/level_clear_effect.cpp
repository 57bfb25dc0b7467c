/*
 * Shows the reward, plays the clear animation, then sends coins to the counter and calls back when
 * they arrive. SetCoin must come before Play, because it works out the delay that Play waits.
 */
#include "board/effects/level_clear_effect.h"

#include "core/sound/tn_sound_helper.h"
#include "engine/effects/animator.h"
#include "engine/text/label.h"
#include "play/coins/coin_flight.h"

const ClassTable& LevelClearEffect::Class() const {
  static const ClassTable table = Describe<LevelClearEffect>("LevelClearEffect", TNRecycler::Class());
  return table;
}

void LevelClearEffect::Release() {
  ResetLastTrigger();
  BoardEffect::Release();
}

void LevelClearEffect::ResetLastTrigger() {
  // The name is emptied as it is used, so a second call does nothing.
  if (!lastPlayAniName.empty()) animator->ResetTrigger(std::exchange(lastPlayAniName, {}));
}

void LevelClearEffect::SetCoin(int levelClear) {
  textCoin->SetText(std::to_string(levelClear));
  for (const engine::AnimationClip& clip : animator->Clips()) {
    // A clip of 2 seconds gives 1.6; at the speed of 1.3 it plays for about 1.54, so the coins
    // leave just after it ends. Without such a clip the delay keeps its value, 0 at first.
    if (clip.name == kClearClip) clearAniTime = clip.length * 0.8f;
  }
}

void LevelClearEffect::Play(Vec3 coinPos, Action OnComplete) {
  GetTransform().SetLocalPosition({0, 0, -7});
  TNSoundHelper::Play("clear");
  ResetLastTrigger();
  lastPlayAniName = kClearClip;
  animator->speed = 1.3f;
  animator->SetTrigger(kClearClip);
  RunAfter(clearAniTime,
           [this, coinPos, OnComplete = std::move(OnComplete)] { SendCoins(coinPos, OnComplete); });
}

void LevelClearEffect::SendCoins(Vec3 coinPos, Action OnComplete) {
  constexpr float kDepth = -20;
  const CoinFlight flight{.from = {0, 0, kDepth},
                          .to = {Vec2(coinPos), kDepth},
                          .duration = 0.5f,
                          .swells = true,
                          .chimes = true};
  FlyCoins(*this, flight, [this, OnComplete = std::move(OnComplete)] { Finish(OnComplete); });
}
