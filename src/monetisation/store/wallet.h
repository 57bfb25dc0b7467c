#pragma once

#include "engine/prelude.h"
#include "monetisation/store/wallet_instance.h"

namespace Tarnwick {

// The way to the player's coins, tickets and items. Nothing is stored until a caller says Save. `where`
// names the place of a change for analytics. Without a wallet every call logs an error and does nothing.
class Wallet {
 public:
  static WalletInstance* Current();
  // Saves the wallet that it replaces.
  static void SetCurrent(WalletInstance* wallet);
  static bool IsValid();

  static InventoryItem* Get(std::string_view id);
  static int GetItemCount(std::string_view id);
  // Whether a one-off purchase is held.
  static bool HasNonConsumable();
  static WalletInstance::Items* Inventory();

  // A negative count is refused, and an item stops one short of the count that means infinite.
  static void Gain(std::string_view id, int count, std::string_view where = "", float unitPrice = 0);
  static void Gain(const ShopItem& shopItem, std::string_view where, float unitPrice = 0);
  // Takes what there is: callers check first that the player can afford it. False when none is held.
  static bool Use(std::string_view id, int count, std::string_view where = "", float unitPrice = 0);
  static void Refund(const ShopItem& shopItem);
  // Takes over the single balance that old saves kept.
  static void MigrationFromBalanceToInventory(std::string_view id);

  // Writes the wallet and flushes the preferences.
  static bool Save();

  static void FireItemChangedEvent(const InventoryItem& item, int delta);
  static void FireLoadingDoneEvent();

  // Raised inside the changing call, with the item and the change.
  static inline Event<const InventoryItem&, int> itemChangedCallback;
  static inline Event<> loadingDoneCallback;

 private:
  static inline PerRun<Ref<WalletInstance>> _current;
};

}  // namespace Tarnwick
