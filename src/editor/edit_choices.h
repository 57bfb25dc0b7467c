#pragma once

#include "core/data/format/card_kinds.h"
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
  // The palette offers the kinds that a level file may hold, Data::kStoredKinds.
  using CARD_ABILITY = Data::CardKind::Code;

  // The buttons of the palette are named after the values that they choose, those of the kinds by the kinds.
  static constexpr std::array<std::string_view, 14> kRankNames{
      "RANDOM", "ONE",   "TWO",  "THREE", "FOUR",   "FIVE",    "SIX",
      "SEVEN",  "EIGHT", "NINE", "TEN",   "ELEVEN", "TWOELVE", "THIRTEEN"};

  static inline PerRun<EDIT_MODE> editMode;
};
