#pragma once

#include "monetisation/store/shop_item.h"
#include "scenes/kit/kit.h"

class PurchasePopup;

// What the store and the offers are built from. The goods that they show come from the catalogue, so a
// change there needs none here.
namespace offer_parts {

// An entry that the catalogue lacks shows as an empty one.
const Tarnwick::ShopItem& Entry(std::string_view id);
kit::Caption NameOf(std::string_view id);
int CoinsOf(std::string_view id);

// The coin counter in the upper left corner.
void CoinCounter(Object& root, PurchasePopup& handler);
// The entry's picture in a glow.
kit::Node Picture(const kit::Node& parent, std::string_view id, Vec2 at, float extent);
kit::Node Coins(const kit::Node& parent, std::string_view id, Vec2 at, float size);
// Everything but the coins, side by side in a well.
void Items(const kit::Node& parent, std::string_view id, Vec2 at, Vec2 size);
// A rosette with how many more coins the entry gives than the store's plain packs do for the money.
kit::Node BonusBadge(const kit::Node& parent, std::string_view id, Vec2 at);
// A green pill that is part of a larger button; converts to its label.
kit::Node PricePill(const kit::Node& parent, Vec2 at, float width);
// Hidden. It stands over a price pill and swallows the taps on `cover`, an area of the parent.
kit::Node OwnedMark(const kit::Node& parent, const kit::Caption& caption, Vec2 at, float width, Rect cover);
// "Ends in" and a clock; converts to the label of the time.
kit::Node TimeLeft(const kit::Node& parent, Vec2 at);
// A tag on which the sale's title and its time left take turns. The type is "first" or "weekend".
kit::Node SaleTag(const kit::Node& parent, const char* saleType, const char* titleKey, Vec2 at);

}  // namespace offer_parts
