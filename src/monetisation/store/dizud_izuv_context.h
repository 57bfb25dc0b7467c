#pragma once

#include "engine/prelude.h"
#include "monetisation/store/wallet_instance.h"
#include "platform/core/platform_context.h"

// The store's part of the platform module: it holds the catalogue, owns the wallet, and prepares the
// purchase service. Unless a builder has filled the catalogue, it is read from the table "catalogue".
class DizudIzuvContext : public Component {
 public:
  const ClassTable& Class() const override;

  PlatformContext::StoreType StoreType() const;

  Tarnwick::ShopItem* GetShopItemByID(std::string_view id);
  Tarnwick::ShopItem* GetShopItemByPriceID(std::string_view id);
  const Tarnwick::InventoryItem* GetInventoryItemByID(std::string_view id) const;

  std::vector<Tarnwick::InventoryItem> inventoryItems;
  std::vector<Tarnwick::ShopItem> shopItems;

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  std::unique_ptr<Tarnwick::WalletInstance> wallet;
};

// The entry of the running game's catalogue, or null.
Tarnwick::ShopItem* FindShopItem(std::string_view id);
