/*
 * Fills the ribbon with the booster's name and icon, plays it, and holds the board lock for as
 * long as the sequence runs. At the end the caller's callback comes first and the lock is released
 * after it, so the callback still runs under the lock.
 */
#include "board/effects/item_use_effect.h"

#include "board/board_lock.h"
#include "core/localization/localization_manager.h"
#include "core/sound/tn_sound_helper.h"
#include "engine/effects/animator.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

const ClassTable& ItemUseEffect::Class() const {
  static const ClassTable table = Describe<ItemUseEffect>("ItemUseEffect", TNRecycler::Class());
  return table;
}

void ItemUseEffect::Play(PlayState::ITEM kind, Action OnComplete) {
  GetTransform().SetLocalPosition({0, 0, -11});
  if (kind == PlayState::ITEM::BOMB) ShowBooster("play_ribbon_booster2", "icon_item_bomb_big");
  if (kind == PlayState::ITEM::HIGHLIGHT) ShowBooster("play_ribbon_booster1", "icon_item_highlight_big");
  TNSoundHelper::Play("ribbon_show");
  // Paired with the release in the callback below; when the effect is taken back early,
  // CardHandler::LeaveGame resets the lock instead.
  BoardLock::Acquire();
  animator->speed = 1.5f;
  BeginSequence([OnComplete = std::move(OnComplete)] {
    if (OnComplete) OnComplete();
    BoardLock::Release();
  }).AppendInterval(animator->CurrentLength());
}

void ItemUseEffect::ShowBooster(std::string_view textKey, std::string_view icon) {
  itemName->SetText(Localized(textKey));
  itemIcon->SetSprite(icon);
}
