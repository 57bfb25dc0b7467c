#pragma once

// The pool items of the board, one group for each source file here.
namespace board_layout {

void RegisterCards();
void RegisterAbilityEffects();
void RegisterItemEffects();
void RegisterRewardEffects();

// Of the resting mascot, whose place the cheering one takes.
inline constexpr float kMascotScale = 0.68f;

}  // namespace board_layout
