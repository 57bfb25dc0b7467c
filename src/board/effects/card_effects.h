#pragma once

#include "engine/prelude.h"

class Card;

// A burst over one card that plays by itself: a pool item, and the seconds until it is given back.
struct CardEffect {
  const char* item;
  float duration;
};

namespace card_effect {

inline constexpr CardEffect kCutSeaweed{"CutSeaweed", 2};
inline constexpr CardEffect kCutMoss{"CutMoss", 2};
inline constexpr CardEffect kCutNet{"CutNet", 0.5f};
inline constexpr CardEffect kRainbow{"CardRainbow", 1.4f};
inline constexpr CardEffect kBubblePang{"CardBubblePang", 2};
inline constexpr CardEffect kOctopusFlees{"OctopusFlees", 1.2f};
inline constexpr CardEffect kShatter{"CardShatter", 1.2f};
inline constexpr CardEffect kBombPlanted{"BombPlanted", 1.4f};
inline constexpr CardEffect kBlast{"BombBlast", 1.5f};

}  // namespace card_effect

// At the card's place and size. The effect is a child of the board, and so ends with the level.
void ShowCardEffect(const CardEffect& effect, const Card& card);
