#pragma once

#include "support/game.h"

// The platform layer as the director starts it, with its wallet, ads and analytics, but without any scene.
void StartPlatform(Game& game);
Game GameWithPlatform(GameSetup setup = {});

// Ticks the terms in the world or the European dialog and starts to play.
void AgreeToTerms(Game& game);
