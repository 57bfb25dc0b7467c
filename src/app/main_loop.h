#pragma once

#include "app/options.h"

// Runs the game in real time until it quits, and gives the program's exit status.
int RunGame(const Options& options);
