#pragma once

#include "services/settings.h"

// With --editor the game runs as a guest of the level editor: on a save of its own in the subfolder "editor"
// of the data folder, without advertising and without any address to report to. Other settings pass as they
// are.
Settings SettingsOfRun(const Settings& asked);

// Makes the editor the first scene and the one that the play scene returns to. Needs the preferences.
void EnterEditorMode();
