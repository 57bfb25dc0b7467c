#pragma once

#include <optional>

#include "monetisation/store/shop_item.h"

// The price as the popups show it: a currency code and a number, without symbols that the fonts may lack.
class ServerPriceGetter {
 public:
  static std::optional<std::string> GetPrice(const Tarnwick::ShopItem* shopItem);
};
