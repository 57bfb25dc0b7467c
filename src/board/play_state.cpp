/*
 * Keeps the attempt's total and the granted coins in step.
 */
#include "board/play_state.h"

#include "monetisation/rewards/grant.h"

void PlayState::GetCoinInPlay(int coins, const std::string& reason) {
  *gainCoins += coins;
  Grant("coin", coins, reason);
}
