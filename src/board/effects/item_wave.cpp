/*
 * Plays the wave's sound and calls back after three seconds; the cards are not touched here.
 */
#include "board/effects/item_wave.h"

#include "core/sound/tn_sound_helper.h"

const ClassTable& ItemWave::Class() const {
  static const ClassTable table = Describe<ItemWave>("ItemWave", TNRecycler::Class());
  return table;
}

void ItemWave::Play(Action OnComplete) {
  TNSoundHelper::Play("wave");
  BeginSequence(std::move(OnComplete)).AppendInterval(kDuration);
}
