#pragma once

#include "support/game.h"

// Helpers for the screens outside a level: the home screen, the map and their popups.
namespace lobby {

// For a save: the player has agreed to the terms.
void StoreConsent();
// A player who has agreed to the terms and played earlier today, and to whom no gift is due. `prepare` may
// write more of the save.
GameSetup ReturningPlayer(Action prepare = nullptr);
// Such a player's game, once the home screen is up.
Game AtHome(GameSetup setup = ReturningPlayer());

// For a save: every level before that one is cleared with two stars.
void SaveProgress(int packIndex, int levelIndex);

// Empty when there is none.
std::string SceneName();
std::string PopupName();
// These wait until the screen has finished entering, and fail the test when it does not come.
void AwaitScene(Game& game, std::string_view name);
void AwaitPopup(Game& game, std::string_view name);
void AwaitNoPopup(Game& game);
// Restarts after a time away, and waits for the home screen.
void ComeBack(Game& game, TimeSpan away = TimeSpan::Seconds(1));

int Owned(std::string_view item);
// Also saves the wallet.
void SetOwned(std::string_view item, int count);

}  // namespace lobby
