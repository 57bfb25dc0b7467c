#pragma once

#include "board/effects/board_effect.h"

// A coin and an amount that float over the board.
class CoinLabel : public BoardEffect {
 public:
  // Set by the template.
  Ref<Label> text;
  Ref<Sprite> icon;

 protected:
  void Show(std::string amount, float alpha);
  void InsertFade(const Sequence& sequence, float start, float alpha, float duration,
                  Ease ease = Ease::OutQuad);
};
