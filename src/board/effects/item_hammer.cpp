/*
 * Places the hammer in front of the target at the board's scale, starts its swing and calls back
 * after 1.3 seconds.
 */
#include "board/effects/item_hammer.h"

#include "board/cards/card_handler.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/effects/animator.h"

const ClassTable& ItemHammer::Class() const {
  static const ClassTable table = Describe<ItemHammer>("ItemHammer", TNRecycler::Class());
  return table;
}

void ItemHammer::Play(Vec3 pos, Action OnComplete) {
  GetTransform().SetPosition(pos - Vec3(0, 0, 5));
  GetTransform().SetLocalScale(CardHandler::Instance().GetTransform().LocalScale());
  animator->ResetTrigger(kTrigger);
  animator->SetTrigger(kTrigger);
  // The interval gives the sequence its length; with the sound alone it would end at 0.3.
  BeginSequence(std::move(OnComplete)).AppendInterval(kDuration).InsertCallback(kStrikeTime, [] {
    TNSoundHelper::Play("hammer");
  });
}
