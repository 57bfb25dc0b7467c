#pragma once

#include <vector>

#include "engine/base/event.h"
#include "services/purchases/product.h"

struct CompletedPurchase {
  std::string productId;
  std::string transactionId;
};

// The app store's purchase service. Its answers come later, on the main thread. A completed purchase is
// reported again at every initialisation until it is confirmed.
class Purchasing {
 public:
  virtual ~Purchasing() = default;

  virtual void Initialize(std::vector<ProductDefinition> definitions) = 0;
  // Empty until the service is initialised.
  virtual const std::vector<Product>& Products() const = 0;
  const Product* ProductWithId(std::string_view id) const {
    for (const Product& product : Products()) {
      if (product.definition.id == id) return &product;
    }
    return nullptr;
  }

  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Says that the goods are safely with the player.
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;

  // Shows a page of the store, by an address in the store's own form.
  virtual void OpenStorePage(const std::string& address) = 0;

  // The texts are the names of reasons, such as "UserCancelled".
  engine::Event<> OnInitialized;
  engine::Event<const std::string&> OnInitializeFailed;
  engine::Event<const CompletedPurchase*> OnPurchaseCompleted;
  engine::Event<const Product*, const std::string&> OnPurchaseFailed;
  // Somebody else must approve it; it may complete at any later time.
  engine::Event<const Product*> OnPurchaseDeferred;
};
