/*
 * Gathers the four registration steps of the board's templates behind a single call.
 */
#include "scenes/board/board_templates.h"
#include "scenes/content.h"

void RegisterBoardContent() {
  board_layout::RegisterCards();
  board_layout::RegisterAbilityEffects();
  board_layout::RegisterItemEffects();
  board_layout::RegisterRewardEffects();
}
