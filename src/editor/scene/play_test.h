#pragma once

#include "core/data/records.h"

// Changes to the play scene with this level, as a player meets it who has coins to spend and no streak.
void StartPlayTest(Data::Level level);
