#pragma once

#include "services/advertising/local_advertising.h"
#include "services/purchases/local_purchasing.h"
#include "support/lobby.h"

// Helpers for the store, the offers and the ads.
namespace shop {

inline LocalPurchasing& TestStore() { return Game::Service<Purchasing, LocalPurchasing>(); }
inline LocalAdvertising& AdNetwork() { return Game::Service<Advertising, LocalAdvertising>(); }

void OpenPopup(Game& game, std::string_view name);
// Taps a buy button, answers the sheet ("buy", "cancel", "decline" or "defer") and lets the game hear it.
void Purchase(Game& game, std::string_view button, std::string_view answer = "buy");
// Closes the ad on the screen, after its whole clip or at once, and lets the game hear it.
void WatchVideo(Game& game);
void CloseAd(Game& game);

}  // namespace shop
