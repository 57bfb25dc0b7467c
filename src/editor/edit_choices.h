#pragma once

#include "engine/prelude.h"

// What the designer has chosen to do and to place. The scene's handler and the objects on its board share it.
struct EditChoices {
  // TILE adds and removes cards; CARD moves and turns them.
  enum class EDIT_MODE { TILE, CARD };
  // clang-format off
  enum class CARD_NUM {
    RANDOM, ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, ELEVEN, TWOELVE, THIRTEEN,
  };
  // clang-format on
  enum class CARD_ABILITY { BASE, BARRIER, RANDOM, MOVE, LINK1, LINK2, MULTIBARRIER, CURTAIN };

  // The buttons of the palette are named after the values that they choose.
  static constexpr std::array<std::string_view, 14> kRankNames{
      "RANDOM", "ONE",   "TWO",  "THREE", "FOUR",   "FIVE",    "SIX",
      "SEVEN",  "EIGHT", "NINE", "TEN",   "ELEVEN", "TWOELVE", "THIRTEEN"};
  static constexpr std::array<std::string_view, 8> kAbilityNames{
      "BASE", "BARRIER", "RANDOM", "MOVE", "LINK1", "LINK2", "MULTIBARRIER", "CURTAIN"};
  // The picture that each ability lays over its card.
  static constexpr std::array<std::string_view, 8> kAbilitySprites{
      "",           "card_barrier", "card_random", "card_move",
      "card_link1", "card_link2",   "card_moss_3", "card_curtain"};

  static inline PerRun<EDIT_MODE> editMode;
};
