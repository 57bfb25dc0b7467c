#pragma once

#include "engine/prelude.h"

// Shows the wallet's coins on a label, as in "12,480". Animated, the label counts there from the number
// that it shows now. The latest call for a label wins.
void ShowCoinCount(Label& label, bool isAnimated);
