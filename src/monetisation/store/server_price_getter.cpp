#include "monetisation/store/server_price_getter.h"

#include "engine/prelude.h"

namespace {

bool IsShown(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || text::Contains(".,+ \t\r\n", {&c, 1});
}

}  // namespace

std::optional<std::string> ServerPriceGetter::GetPrice(const Tarnwick::ShopItem* shopItem) {
  if (!shopItem) return std::nullopt;
  if (shopItem->GetServerPrice() == shopItem->GetPrice()) return "USD " + shopItem->price;
  // Many currencies set their digits apart with a no-break space, which is white space too.
  std::string price(text::Trim(text::Replace(shopItem->GetServerPrice(), "\u00a0", " ")));
  std::erase_if(price, std::not_fn(IsShown));
  return price;
}
