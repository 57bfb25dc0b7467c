#pragma once

#include "engine/prelude.h"
#include "services/purchases/purchase_ledger.h"
#include "services/purchases/purchase_sheet.h"
#include "services/purchases/purchasing.h"

// A store that charges no money but otherwise keeps a real one's promises: what it has charged stays in its
// ledger, and is delivered again and again until the game confirms it.
class LocalPurchasing final : public Purchasing, public Tracked {
 public:
  // A purchase that waits for approval gets it after this long, or at the next start.
  static constexpr float kApprovalSeconds = 20;

  explicit LocalPurchasing(const std::filesystem::path& dataDir) : ledger(dataDir / "purchases.tsv") {}

  void Initialize(std::vector<ProductDefinition> definitions) override;
  const std::vector<Product>& Products() const override { return products; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  void OpenStorePage(const std::string& address) override;

  const PurchaseLedger& Ledger() const { return ledger; }

  // Ways for the store to fail.
  bool isAvailable = true;
  bool losesConfirmations = false;

  // The address of the page that was last asked for.
  std::string lastPage;

 private:
  void Later(Action action);
  void Connect(const std::vector<ProductDefinition>& definitions);
  bool IsOwned(const Product& product) const;
  void Settle(const Product& product, PurchaseSheet::Choice choice);
  void Fail(const Product& product, const std::string& reason);
  void Deliver(const PurchaseLedger::Entry& entry);

  PurchaseLedger ledger;
  std::vector<Product> products;
};
