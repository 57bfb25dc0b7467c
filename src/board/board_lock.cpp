/*
 * Counts the running effects, and unlocks the scene when the count falls back to zero, unless the
 * game is over.
 */
#include "board/board_lock.h"

#include "board/play_state.h"
#include "core/navigation/scene.h"

namespace {

PerRun<int> runningEffects;

}  // namespace

void BoardLock::Acquire() {
  ++*runningEffects;
  Scene::Lock();
}

void BoardLock::Release() {
  // With the count at zero this does nothing, so the count never goes negative.
  if (IsHeld() && --*runningEffects == 0 && !*PlayState::isGameOver) Scene::Unlock();
}

bool BoardLock::IsHeld() { return *runningEffects > 0; }

void BoardLock::Reset() {
  while (IsHeld()) Release();
}
