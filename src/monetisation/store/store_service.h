#pragma once

#include "monetisation/store/purchase_result.h"
#include "monetisation/store/shop_item.h"

// Where every popup buys. When the callback hears "success", the goods are in the wallet and saved.
class StoreService {
 public:
  static void ProcessBuyItem(const Tarnwick::ShopItem* shopItem, Tarnwick::Store::ResultCallback buyCallback);
};
