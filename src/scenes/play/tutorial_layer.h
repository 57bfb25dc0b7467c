#pragma once

#include "scenes/kit/node.h"

class PlaySceneHandler;

// Puts the lessons' layer on the play scene, whose buttons and combo meter must be there already. What a
// lesson does not raise to a local z of -15 must lie behind -10, where the layer's dark background is.
void AddTutorialLayer(const kit::Node& screen, const PlaySceneHandler& scene);
