#pragma once

#include <string>
#include <vector>

#include "monetisation/store/inventory_item.h"
#include "services/purchases/product.h"

namespace Tarnwick {

enum class ItemType { Cash2Item, Action2Item };
enum class PriceType { Cash, Action };

// A spare record of the catalogue format, which this game leaves empty.
struct Price {
  std::string name;
  std::string priceID;
};

// An entry of the catalogue: what it costs and what a purchase puts into the wallet.
struct ShopItem {
  enum class Category { Item, Reward };

  struct Package {
    bool IsInfinite() const { return IsInfiniteCount(count); }
    InventoryItem* GetItem() const;

    std::string itemId;
    int count = 0;
  };

  bool Consumable() const { return productType == ProductType::CONSUMABLE; }
  bool IsCashPrice() const { return type == ItemType::Cash2Item; }
  bool IsActionPrice() const { return type == ItemType::Action2Item; }
  PriceType GetPriceType() const { return IsCashPrice() ? PriceType::Cash : PriceType::Action; }
  bool IsTangibleItem() const { return IsCashPrice(); }

  const std::string& GetPrice() const { return price; }
  const std::string& GetServerPrice() const { return serverPrice.empty() ? price : serverPrice; }
  void SetServerPrice(std::string text) { serverPrice = std::move(text); }
  const std::string& GetPriceID() const { return productId; }

  // The three pieces of an action entry's product id, "button@object.message".
  std::string GetBuyButtonName() const;
  std::string GetActionTarget() const;
  std::string GetActionMethod() const;

  bool IsInfinite() const;
  // False once the player owns what can be owned only once.
  bool IsSellable() const;

  // Also the name of the button that sells it.
  std::string id;
  ItemType type = ItemType::Cash2Item;
  // A sprite name.
  std::string icon;
  ProductType productType = ProductType::CONSUMABLE;
  std::string name;
  std::string description;
  bool enabled = true;
  std::vector<Package> rewards;
  // In US dollars, as "1.99".
  std::string price;
  // The store's currency code, a blank and its price; empty until the store has answered.
  std::string serverPrice;
  std::string productId;
};

}  // namespace Tarnwick
