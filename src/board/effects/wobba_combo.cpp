/*
 * Throws a coin to the counter, hides it there, shows the counter's icon and makes it swell and
 * shrink before calling back. The three tweens of 0.4 seconds add up to kDuration.
 */
#include "board/effects/wobba_combo.h"

#include "core/sound/tn_sound_helper.h"
#include "engine/text/label.h"

const ClassTable& WobbaCombo::Class() const {
  static const ClassTable table = Describe<WobbaCombo>("WobbaCombo", TNRecycler::Class());
  return table;
}

void WobbaCombo::Release() {
  ResetBullet();
  BoardEffect::Release();
}

void WobbaCombo::ResetBullet() {
  comboBullet->GetObject().SetActive(false);
  comboBullet->SetLocalPosition(Vec3(0));
}

void WobbaCombo::SetCoin(int coin) { comboText->SetText("+" + text::Thousands(coin)); }

void WobbaCombo::Play(Object& target, Action OnComplete) {
  // Brings the bullet back to its start, so that a throw begins there even after an earlier one
  // has moved it.
  ResetBullet();
  TNSoundHelper::Play("combo_compliment");
  comboBullet->GetObject().SetActive(true);
  // Its position is read once, when the sequence is built; the throw does not follow a moving
  // target.
  Transform& counter = target.GetTransform();
  BeginSequence(std::move(OnComplete))
      .Append(tween::Move(*comboBullet, counter.Position(), kThrowTime))
      .AppendCallback([this, icon = Ref(target)] {
        TNSoundHelper::Play("combo_gauge");
        comboBullet->GetObject().SetActive(false);
        icon->SetActive(true);
      })
      .Append(tween::Scale(counter, 1.05f, kThrowTime))
      .Append(tween::Scale(counter, 1.0f, kThrowTime));
}
