#pragma once

#include "board/effects/board_effect.h"

class Card;

// Two cards crossing over to each other's place, while the real ones are hidden.
class CardMoveEffect final : public BoardEffect {
 public:
  static constexpr const char* kPoolItem = "CardMoveEffect";

  const ClassTable& Class() const override;

  // c1 is face up; c2 may be covered.
  void SetCard(const Card& c1, const Card& c2);
  void PlayAnimation(Action OnComplete);

  // Set by the template.
  Ref<Sprite> img_card1, img_card2;

 private:
  void AddTurnOver(const Sequence& sequence);

  bool visibleCard2 = false;
  std::string card1spriteName, card2spriteName;
};
