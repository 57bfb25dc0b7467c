#pragma once

#include "engine/base/event.h"
#include "monetisation/store/shop_item.h"

// All that a paid purchase changes in the player's save, and the reports that go with it. The store may
// report a purchase when the popup that sold it, or that run of the game, is long gone. The goods are
// credited in the order in which the sale is reported, and the wallet is stored once, together with the
// record of the transaction, when the store's report has been handled: so a kill leaves all or none.
//
//   the store's report -> "purchase" success -> CreditGoods -> CompleteSale ("IAP", extras) -> StoreDelivery

// Present once the entry was bought.
inline constexpr std::string_view kStarterBundleKey = "BUY_STARTERBUNDLE";
inline constexpr std::string_view kBeginnerItemKey = "BEGINNERITEM";
// Before a transaction's id: present once its goods are stored.
inline constexpr std::string_view kDeliveredPrefix = "IAP_DELIVERED.";
// The popup that sells from the whole catalogue; a purchase whose popup is unknown counts as its.
inline constexpr std::string_view kStorePlace = "Store";

// What an entry gives beyond its rewards in the catalogue.
struct PurchaseExtras {
  std::string_view where;
  std::vector<Tarnwick::ShopItem::Package> packages;
};
PurchaseExtras ExtrasOf(std::string_view id);

// A sale as its popup saw it when the player asked for it.
struct Sale {
  std::string where;
  int coinsBefore = 0;
};

bool WasDelivered(std::string_view transactionId);

// The payer flag and the entry's rewards.
void CreditGoods(const Tarnwick::ShopItem& item, std::string_view where);
// Reports the sale, then credits the extras and marks the entry as bought. It follows the CreditGoods of the
// same report of the store, which tells whether this was the player's first purchase.
void CompleteSale(const Tarnwick::ShopItem& item, const Sale& sale);
// Stores the wallet and the record of the transaction.
void StoreDelivery(const Tarnwick::ShopItem& item, std::string_view transactionId);

// A purchase that waits for approval keeps its popup and the time it was asked for across a kill.
void AwaitApproval(const Tarnwick::ShopItem& item, std::string_view where);
// Whether a purchase of the entry still waits for approval. The store's report of the approval names only
// the entry, so no other request for it may wait beside it.
bool AwaitsApproval(std::string_view id);
// Credits and reports a purchase that no popup waits for: one approved late, or one that a kill cut short.
void DeliverLate(const Tarnwick::ShopItem& item, const std::string& transactionId);

// Raised after a delivery that no popup was waiting for.
inline engine::Event<> OnLateDelivery;

// Ends the interstitials and the banner if the player has paid.
void StopAdsForPayer();
