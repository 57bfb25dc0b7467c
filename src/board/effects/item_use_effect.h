#pragma once

#include "board/effects/board_effect.h"
#include "board/play_state.h"

namespace engine {
class Animator;
}

// The ribbon that announces a booster before play. Input is locked until it has called back.
class ItemUseEffect final : public BoardEffect {
 public:
  static constexpr const char* kPoolItem = "itemUsePopup";

  const ClassTable& Class() const override;
  void Play(PlayState::ITEM kind, Action OnComplete);

  // Set by the template.
  Ref<Label> itemName;
  Ref<Sprite> itemIcon;
  Ref<engine::Animator> animator;

 private:
  void ShowBooster(std::string_view textKey, std::string_view icon);
};
