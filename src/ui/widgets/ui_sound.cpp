/*
 * Ties four events of a touch item to one clip name each, which is read when the event comes, so a
 * changed name counts from the next event on.
 */
#include "ui/widgets/ui_sound.h"

#include "core/sound/tn_sound_helper.h"

const ClassTable& UISound::Class() const {
  static const ClassTable table = Describe<UISound>("UISound", Component::Class());
  return table;
}

void UISound::OnEnable() {
  TouchUIItem* item = Item();
  if (!item) return;
  item->OnDown.Add(*this, &UISound::PlayDownSound);
  item->OnUp.Add(*this, &UISound::PlayUpSound);
  item->OnClick.Add(*this, &UISound::PlayClickSound);
  item->OnRelease.Add(*this, &UISound::PlayReleaseSound);
}

void UISound::PlaySound(std::string_view clipName) {
  if (!clipName.empty()) TNSoundHelper::Play(clipName);
}
