/*
 * Makes an entry's price fit for the fonts, using the dollar price with its code when the store's
 * price is missing or the same.
 */
#include "monetisation/store/server_price_getter.h"

#include "engine/prelude.h"
#include "engine/text/utf8.h"

namespace {

bool IsShown(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || text::Contains(".,+ \t\n\v\f\r", {&c, 1});
}

bool IsOtherBlank(char32_t letter) {
  return letter == 0x85 || letter == 0xA0 || letter == 0x1680 || (letter >= 0x2000 && letter <= 0x200A) ||
         letter == 0x2028 || letter == 0x2029 || letter == 0x202F || letter == 0x205F || letter == 0x3000;
}

// Stores set digits apart with the no-break spaces of their language; the fonts know only the plain one.
std::string WithPlainBlanks(std::string_view price) {
  std::string plain;
  while (!price.empty()) {
    const std::string_view rest = price;
    // TakeLetter shortens price by the letter it reads, so the difference in size to rest is that
    // letter's length in bytes.
    const char32_t letter = engine::utf8::TakeLetter(price);
    if (IsOtherBlank(letter)) {
      plain += ' ';
    } else {
      plain.append(rest.substr(0, rest.size() - price.size()));
    }
  }
  return plain;
}

}  // namespace

std::optional<std::string> ServerPriceGetter::GetPrice(const Tarnwick::ShopItem* shopItem) {
  if (!shopItem) return std::nullopt;
  if (shopItem->GetServerPrice() == shopItem->GetPrice()) return "USD " + shopItem->price;
  // Blanks are made plain before the filter, which works byte by byte and would drop a no-break
  // space: "EUR 1 234" would end as "EUR 1234".
  std::string price(text::Trim(WithPlainBlanks(shopItem->GetServerPrice())));
  std::erase_if(price, std::not_fn(IsShown));
  return price;
}
