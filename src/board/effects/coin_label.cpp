/*
 * Sets and fades the amount and its coin icon together, so that both keep the same opacity.
 */
#include "board/effects/coin_label.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"

void CoinLabel::Show(std::string amount, float alpha) {
  text->SetText(std::move(amount));
  text->SetColor(kWhite.WithAlpha(alpha));
  icon->SetColor(kWhite.WithAlpha(alpha));
}

void CoinLabel::InsertFade(const Sequence& sequence, float start, float alpha, float duration, Ease ease) {
  // Join starts the icon's fade along with the text's.
  sequence.Insert(start, tween::Fade(*text, alpha, duration).SetEase(ease))
      .Join(tween::Fade(*icon, alpha, duration).SetEase(ease));
}
