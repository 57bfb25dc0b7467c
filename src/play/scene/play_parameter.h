#pragma once

#include "board/play_state.h"
#include "core/data/records.h"

// What the player chose in the ready popup, which closes with it: {HIGHLIGHT or NONE, BOMB or NONE}.
using Boosters = std::array<PlayState::ITEM, 2>;

inline constexpr Boosters kNoBoosters{PlayState::ITEM::NONE, PlayState::ITEM::NONE};

// The parameter of "PlayScene".
struct PlayParameter {
  Data::Level level;
  Boosters boosters = kNoBoosters;
};
