#pragma once

#include "monetisation/store/shop_item.h"

// The table "catalogue": what the wallet's items start as, and what the store sells.
struct Catalogue {
  // Empty, after an error in the log, when the table is missing or malformed.
  static Catalogue Read();

  std::vector<Tarnwick::InventoryItem> inventoryItems;
  std::vector<Tarnwick::ShopItem> shopItems;
};
