#pragma once

#include <deque>

#include "engine/prelude.h"
#include "monetisation/store/shop_item.h"

class DizudIzuvContext;

namespace Tarnwick {

// Everything that the player holds. It starts with the catalogue's consumable items, and is reached through
// the Wallet facade, which describes the operations.
class WalletInstance : public Tracked {
 public:
  // A deque, so that an item stays in place while a listener adds another.
  using Items = std::deque<InventoryItem>;

  explicit WalletInstance(const DizudIzuvContext& catalogue);

  bool Loaded() const { return _loaded; }
  bool Load();
  bool Save();

  InventoryItem* Get(std::string_view id);
  int GetItemCount(std::string_view id);
  bool HasNonConsumable() const;
  Items& Inventory();

  void Gain(std::string_view id, int count, std::string_view where, float unitPrice);
  void Gain(const ShopItem& shopItem, std::string_view where, float unitPrice);
  bool Use(std::string_view id, int count, std::string_view where, float unitPrice);
  void Refund(const ShopItem& shopItem);
  void MigrationFromBalanceToInventory(std::string_view id);

 private:
  void ReportIfUnloaded() const;
  InventoryItem& GetOrAdd(std::string_view id);
  void Restore(const std::string& id, int count);

  const DizudIzuvContext& _cntx;
  Items _items;
  bool _loaded = false;
};

}  // namespace Tarnwick
