/*
 * Translates item kinds into wallet ids and passes counts and spending on to the wallet, while the
 * mark that an item was used is kept in the preferences.
 */
#include "play/items/inventory.h"

#include "monetisation/store/wallet.h"
#include "social/analytics/economy_log.h"

namespace {

std::string UseKey(PlayState::ITEM item) { return fmt::format("used_{}_item", ItemId(item)); }

}  // namespace

std::string ItemId(PlayState::ITEM item) {
  // The enum's numeric value is the index, so the order must follow PlayState::ITEM. A value past
  // the end makes at() throw.
  constexpr std::array kIds{"none", "highlight", "hammer", "wave", "joker", "bomb"};
  return kIds.at(static_cast<size_t>(item));
}

std::string ItemIcon(PlayState::ITEM item) { return "icon_item_" + ItemId(item); }

int Owned(std::string_view id) { return Tarnwick::Wallet::GetItemCount(id); }

int Owned(PlayState::ITEM item) { return Owned(ItemId(item)); }

void Spend(std::string_view id, int count, std::string_view reason, LOG_FROM source) {
  Tarnwick::Wallet::Use(id, count, reason);
  Tarnwick::Wallet::Save();
  EconomyLog::SendEconomyLog(source, LOG_TYPE::CONSUMPTION, id, count);
}

void Consume(PlayState::ITEM item) { Spend(ItemId(item), 1, "use", LOG_FROM::ON_PLAYING); }

void RememberUse(PlayState::ITEM item) {
  Prefs::SetInt(UseKey(item), 1);
  Prefs::Flush();
}

// The key's presence decides, not the 1 stored under it.
bool WasEverUsed(PlayState::ITEM item) { return Prefs::HasKey(UseKey(item)); }
