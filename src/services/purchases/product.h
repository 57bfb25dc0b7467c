#pragma once

#include <string>

enum class ProductType { CONSUMABLE, NON_CONSUMABLE };

// A product as the game registers it with the store.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::CONSUMABLE;
  // The store that knows the product, and the id that it has there.
  std::string storeName;
  std::string storeSpecificId;
  // A store with a listing of its own ignores these two.
  std::string title;
  std::string dollarPrice;
};

// A product as the store offers it.
struct Product {
  ProductDefinition definition;
  bool availableToPurchase = true;
  std::string isoCurrencyCode;
  std::string localizedPrice;
};
