#pragma once

#include "support/game.h"

// The monkey's moves, each a function of the game and a source of chance.
namespace monkey {

using Move = void (*)(Game&, Random&);

// What a player's hands do (monkey_hands.cpp).
void TapSomething(Game& game, Random& random);
void TapAnywhere(Game& game, Random& random);
void TapACard(Game& game, Random& random);
void TapTwiceQuickly(Game& game, Random& random);
void Drag(Game& game, Random& random);
void Hold(Game& game, Random& random);
void TurnTheWheel(Game& game, Random& random);
void PressBack(Game& game, Random& random);
void PressAnyKey(Game& game, Random& random);
void Idle(Game& game, Random& random);

// What befalls the device (monkey_device.cpp).
Vec2 AnyWindowSize(Random& random);
void Resize(Game& game, Random& random);
void Minimise(Game& game, Random& random);
void JumpTheClock(Game& game, Random& random);
void FailAService(Game& game, Random& random);
void Restart(Game& game, Random& random);
// Before a start: a backend that is slow or missing.
void SpoilTheStart(Random& random);
// Everything answers again, as on a good day.
void MendServices();

// The sensible player who proves that there is a way on (way_on.cpp).
// A level is dealt, and the board takes a tap.
bool IsInLevel(const Game& game);
// For a failure: what keeps a tap from the board.
std::string WhatHoldsTheBoard(const Game& game);
// One step from wherever the game stands towards a level.
void StepTowardsLevel(Game& game);

}  // namespace monkey
