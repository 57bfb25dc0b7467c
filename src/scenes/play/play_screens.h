/*
 * Declares builders for the play scene, its popups and the coin trail; each takes the object to
 * build on.
 */
#pragma once

#include "engine/prelude.h"

void BuildPlayScene(Object& root);
void BuildReadyPopup(Object& root);
void BuildBoosterPopup(Object& root);
void BuildPlayQuitPopup(Object& root);
void BuildHowToPlayPopup(Object& root);
void BuildResultPopup(Object& root);
void BuildPackageClearPopup(Object& root);
void BuildCoinTrail(Object& root);
