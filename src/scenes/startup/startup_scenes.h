#pragma once

#include "engine/prelude.h"

// The engine scene "Loading".
void BuildLoadingScene(Object& roots);

// The templates of the spotlight transitions.
void BuildSpotlight(Object& root);
void BuildCustomSpot(Object& root);
