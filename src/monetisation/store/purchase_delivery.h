#pragma once

#include "engine/base/event.h"
#include "monetisation/store/shop_item.h"

// All that a paid purchase changes in the player's save. It is done here rather than by the popup that
// sold it, because the store may report a purchase when that popup, or that run of the game, is long gone.

// Present once the entry was bought.
inline constexpr std::string_view kStarterBundleKey = "BUY_STARTERBUNDLE";
inline constexpr std::string_view kBeginnerItemKey = "BEGINNERITEM";
// Before a transaction's id: present once its goods are stored.
inline constexpr std::string_view kDeliveredPrefix = "IAP_DELIVERED.";

// What an entry gives beyond its rewards in the catalogue.
struct PurchaseExtras {
  std::string_view where;
  std::vector<Tarnwick::ShopItem::Package> packages;
};
PurchaseExtras ExtrasOf(std::string_view id);

bool WasDelivered(std::string_view transactionId);
// Stores the goods, the payer flag and the record of the transaction together, so that a kill leaves all
// of them or none.
void Deliver(const Tarnwick::ShopItem& item, std::string_view transactionId, std::string_view where);

// Raised after a delivery that no popup was waiting for.
inline engine::Event<> OnLateDelivery;

// Ends the interstitials and the banner if the player has paid.
void StopAdsForPayer();
