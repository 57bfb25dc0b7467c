#pragma once

#include "core/util/singleton_component.h"
#include "monetisation/store/purchase_result.h"
#include "platform/core/platform_context.h"
#include "services/purchases/purchasing.h"

namespace Tarnwick::Store {

// The game's end of the purchase service. It registers the catalogue, starts purchases, delivers whatever
// the store reports as paid, and turns the store's answers into result texts.
class IAPHelper : public SingletonComponent<IAPHelper> {
 public:
  using PurchaseCallback = std::function<void(const std::string& result, const std::string& transactionId)>;

  const ClassTable& Class() const override;

  bool IsInitialized() const { return _isInitialized; }
  PlatformContext::StoreType StoreType() const;

  void InitPurchaseService(ResultCallback callback);
  // By catalogue id. A newer purchase takes the place of one that is still waiting.
  void Purchase(const std::string& id, PurchaseCallback callback);

  bool IsValidShopItemId(const std::string& id) const;
  const Product* GetProductById(const std::string& id) const;
  void UpdateServerPrices();

  void OpenStore(std::string_view storeParam, bool reviewPage) const;
  void SearchStore(std::string_view keyword) const;

 private:
  void Awake() override;
  void Init() override;

  std::vector<ProductDefinition> DefineProducts() const;
  std::optional<RESULT> RefusalOf(const std::string& id, bool hasCallback) const;
  void Answer(const std::string& result, const std::string& transactionId = "");

  void OnInitialized();
  void OnInitializeFailed(const std::string& reason);
  void ProcessPurchase(const CompletedPurchase* purchase);
  void OnPurchaseFailed(const Product* product, const std::string& reason);
  void OnDeferred(const Product* product);

  ResultCallback _initPurchaseCallback;
  PurchaseCallback _processPurchaseCallback;
  // What that callback waits for.
  std::string pendingId;
  bool _isInitialized = false;
  bool _initRequested = false;
};

}  // namespace Tarnwick::Store
