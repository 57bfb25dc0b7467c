#pragma once

#include "board/play_state.h"

enum class LOG_FROM;

// The wallet's ids of what is spent around a level.
namespace item_id {
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kTicket = "ticket";
inline constexpr const char* kUndo = "undo";
inline constexpr const char* kMoreCards = "5morecard";
inline constexpr const char* kJoker = "joker";
}  // namespace item_id

// The wallet's id of an item, as in "hammer".
std::string ItemId(PlayState::ITEM item);
// Its picture, as in "icon_item_hammer".
std::string ItemIcon(PlayState::ITEM item);

int Owned(std::string_view id);
int Owned(PlayState::ITEM item);

// Takes from the wallet, saves it, and reports a consumption at that source.
void Spend(std::string_view id, int count, std::string_view reason, LOG_FROM source);
// Spends one of an item during play.
void Consume(PlayState::ITEM item);

// The lessons on an item are left out for a player who has used it.
void RememberUse(PlayState::ITEM item);
bool WasEverUsed(PlayState::ITEM item);
