/*
 * Stands between the game and the platform's purchase service. InitPurchaseService registers the
 * catalogue's products, and once OnInitialized has come, Purchase may start a request. One request
 * is tracked at a time, by pendingId and its callback, and it ends through Answer, whether by
 * success, failure or deferral. A completed purchase that matches no waiting request is delivered
 * late. Purchases are confirmed to the service only after the delivery is on disk.
 */
#include "monetisation/store/iap_helper.h"

#include "monetisation/store/dizud_izuv_context.h"
#include "monetisation/store/purchase_delivery.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/http/url_escape.h"
#include "services/services.h"
#include "social/analytics/firebase_analytics_helper.h"

namespace Tarnwick::Store {
namespace {

using enum PlatformContext::StoreType;

Purchasing& Service() { return Services::Get<Purchasing>(); }

// Any type other than Apple or Amazon counts as Google Play.
const char* StoreName(PlatformContext::StoreType type) {
  if (type == AppleStore) return "AppleAppStore";
  return type == AmazonStore ? "AmazonApps" : "GooglePlay";
}

}  // namespace

const ClassTable& IAPHelper::Class() const {
  static const ClassTable table = Describe<IAPHelper>("Tarnwick.Store.IAPHelper", Component::Class())
                                      .Property("IsInitialized", &IAPHelper::IsInitialized)
                                      .Property("StoreType", &IAPHelper::StoreType);
  return table;
}

PlatformContext::StoreType IAPHelper::StoreType() const { return Context::TNPlatform()->storeType; }

void IAPHelper::Awake() {
  Log::Info("IAPHelper.Awake");
  SingletonComponent::Awake();
}

void IAPHelper::Init() {
  Log::Info("IAPHelper.Init");
  // Purchase events can arrive in any scene, so the object that listens for them has to outlive
  // scene changes.
  GetObject().KeepAcrossScenes();
  Service().OnInitialized.Add(*this, &IAPHelper::OnInitialized);
  Service().OnInitializeFailed.Add(*this, &IAPHelper::OnInitializeFailed);
  Service().OnPurchaseCompleted.Add(*this, &IAPHelper::ProcessPurchase);
  Service().OnPurchaseFailed.Add(*this, &IAPHelper::OnPurchaseFailed);
  Service().OnPurchaseDeferred.Add(*this, &IAPHelper::OnDeferred);
}

void IAPHelper::InitPurchaseService(ResultCallback callback) {
  // A caller is answered at once if the service is up or an initialization is running; the second
  // case gets AlreadyOnProccess and is not told of the end. Only the caller that starts the
  // initialization has its callback kept.
  if (_isInitialized) {
    Debugger::Log("IAPHelper.InitPurchaseService - already initialized");
    return Platform::SafeCallback(callback, ToText(RESULT::success));
  }
  if (_initRequested) {
    Debugger::Log("IAPHelper.InitPurchaseService - initializing");
    return Platform::SafeCallback(callback, ToText(RESULT::AlreadyOnProccess));
  }
  _initRequested = true;
  Debugger::Log("IAPHelper.InitPurchaseService");
  // Stored before Initialize, so an answer that comes from within that call finds it.
  _initPurchaseCallback = std::move(callback);
  Service().Initialize(DefineProducts());
}

std::vector<ProductDefinition> IAPHelper::DefineProducts() const {
  std::vector<ProductDefinition> products;
  // Disabled entries are registered too; the enabled flag is not consulted here.
  for (const ShopItem& item : Context::DizudIzuv()->shopItems) {
    products.push_back(
        {item.id, item.productType, StoreName(StoreType()), item.productId, item.name, item.price});
  }
  return products;
}

void IAPHelper::OnInitialized() {
  Debugger::Log("IAPHelper.OnInitialized");
  // Set before the callback runs: a purchase retried from there would otherwise be refused as
  // Uninitialized again.
  _isInitialized = true;
  _initRequested = false;
  FirebaseAnalyticsHelper::logEvent("IAPHelper.Initialized", {"success"});
  CallOnce(_initPurchaseCallback, ToText(RESULT::success));
  UpdateServerPrices();
}

void IAPHelper::OnInitializeFailed(const std::string& reason) {
  Debugger::Log("IAPHelper.OnInitializeFailed - error : " + reason);
  // Lets a later call try again. It is cleared before the callback, which may itself make that
  // call.
  _initRequested = false;
  CallOnce(_initPurchaseCallback, reason);
}

void IAPHelper::UpdateServerPrices() {
  if (!Debugger::Assert(_isInitialized, "IAPHelper.UpdateServerPrices::storeController is null")) return;
  for (const Product& product : Service().Products()) {
    // A product that the catalogue does not know is skipped, and the others still get their
    // prices.
    ShopItem* item = FindShopItem(product.definition.id);
    if (!Debugger::Assert(item, "IAPHelper.UpdateServerPrices::Null sItem by id-" + product.definition.id))
      continue;
    // Joins currency code and localized price with a space: "USD" and "$0.99" become "USD $0.99".
    item->SetServerPrice(product.isoCurrencyCode + " " + product.localizedPrice);
  }
}

bool IAPHelper::IsValidShopItemId(const std::string& id) const {
  if (FindShopItem(id) && !id.empty()) return true;
  Debugger::Log(id.empty() ? "IAPHelper.IsValidId - id is null"
                           : "IAPHelper.GetProductById - " + id + " isn't in ShopItemList");
  return false;
}

const Product* IAPHelper::GetProductById(const std::string& id) const {
  if (!Debugger::Assert(IsValidShopItemId(id), "IAPHelper.GetProductById - id isn't valid")) return nullptr;
  if (_isInitialized) return Service().ProductWithId(id);
  Debugger::Log("IAPHelper.GetProductById - IAPHelper.Instance hasn't initialized");
  return nullptr;
}

// Gives the first reason against a purchase, or nullopt if it may go ahead. The order matters: the
// service is asked for the product only once it is initialized, and the product is read only once
// it is known to exist.
std::optional<RESULT> IAPHelper::RefusalOf(const std::string& id, bool hasCallback) const {
  if (!Debugger::Assert(IsValidShopItemId(id), "IAPHelper.Purchase - id isn't valid"))
    return RESULT::InvalidId;
  if (!Debugger::Assert(hasCallback, "IAPHelper.Purchase - callback is null")) return RESULT::NullCallback;
  if (!_isInitialized) {
    Debugger::Log("IAPHelper.Purchase - IAPHelper.Instance hasn't initialized");
    return RESULT::Uninitialized;
  }
  const Product* product = Service().ProductWithId(id);
  if (!Debugger::Assert(product, "IAPHelper.Purchase - product obtained by " + id + " is null")) {
    return RESULT::NullProduct;
  }
  if (!product->availableToPurchase) {
    Debugger::Log("IAPHelper.Purchase - availableToPurchase of product obtained by " + id + " is false");
    return RESULT::UnavailableProduct;
  }
  // A second purchase of an entry that still awaits approval could charge the player twice.
  if (!AwaitsApproval(id)) return std::nullopt;
  Debugger::Log("IAPHelper.Purchase - a purchase of " + id + " still awaits approval");
  return RESULT::AwaitingApproval;
}

void IAPHelper::Purchase(const std::string& id, PurchaseCallback callback) {
  // A refusal leaves pendingId and the stored callback alone, so a request already under way keeps
  // its answer.
  if (const auto refusal = RefusalOf(id, callback != nullptr)) {
    return Platform::SafeCallback(callback, ToText(*refusal), "");
  }
  Debugger::Log("IAPHelper.Purchase - try purchasing - id : " + id);
  _processPurchaseCallback = std::move(callback);
  // Set before InitiatePurchase, because ProcessPurchase compares against it and may run within
  // that call.
  pendingId = id;
  Service().InitiatePurchase(id);
}

void IAPHelper::Answer(const std::string& result, const std::string& transactionId) {
  // Cleared before the callback, which may start the next purchase; clearing afterwards would wipe
  // the new id.
  pendingId.clear();
  CallOnce(_processPurchaseCallback, result, transactionId);
}

void IAPHelper::ProcessPurchase(const CompletedPurchase* purchase) {
  if (!Debugger::Assert(purchase, "IAPHelper.ProcessPurchase - PurchaseEventArgs is null")) {
    return Answer(ToText(RESULT::NullPurchaseEventArgs));
  }
  const auto& [id, transactionId] = *purchase;
  const ShopItem* item = FindShopItem(id);
  // Left unconfirmed, it comes again to a version of the game that knows it.
  if (!Debugger::Assert(item, "IAPHelper.ProcessPurchase - unknown product " + id)) return;

  // A purchase comes again if it was not confirmed, for instance when the game ended too early.
  // The goods are not given twice, but the confirmation below is still sent.
  if (WasDelivered(transactionId)) {
    Debugger::Log("IAPHelper.ProcessPurchase - already delivered : " + transactionId);
  } else if (id == pendingId) {
    // The answer runs through the popup that waits for it, which credits the goods as it reports the sale.
    Answer(ToText(RESULT::success), transactionId);
    // Recorded after the answer, so that the transaction counts as delivered only when the waiting
    // callback has run.
    StoreDelivery(*item, transactionId);
  } else {
    // No request waits for this one: it may be a deferred purchase now approved, or one left over
    // from an earlier run.
    DeliverLate(*item, transactionId);
  }
  // Confirming tells the service to forget the purchase, so the delivery has to be on disk first.
  // If the flush fails, the purchase stays unconfirmed and can be delivered again.
  if (Prefs::FlushToDisk()) Service().ConfirmPendingPurchase(transactionId);
}

void IAPHelper::OnPurchaseFailed(const Product* product, const std::string& reason) {
  if (!Debugger::Assert(product, "IAPHelper.OnPurchaseFailed - product is null")) {
    return Answer(ToText(RESULT::NullProduct));
  }
  Debugger::Log("IAPHelper.OnPurchaseFailed - " + product->definition.id + ", reason " + reason);
  // Passes on the service's own reason as the result, not the text of a RESULT.
  Answer(reason);
}

void IAPHelper::OnDeferred(const Product* product) {
  if (Debugger::Assert(product, "IAPHelper.OnDeferred - item is null")) {
    Debugger::Log("IAPHelper.OnDeferred - Purchase deferred : " + product->definition.id);
  }
  // Ends the waiting request and clears pendingId, so a later approval goes through DeliverLate,
  // unless the same entry is pending again by then.
  Answer(ToText(RESULT::Deferred));
}

void IAPHelper::OpenStore(std::string_view storeParam, bool reviewPage) const {
  Debugger::Log("IAPHelper.OpenStore");
  // Picks this game's own id when no parameter is given, and escapes either for use in the
  // address.
  const auto appId = [storeParam](const std::string& own) {
    return EscapeUrl(storeParam.empty() ? own : storeParam);
  };
  if (StoreType() == AppleStore) {
    // With id 123 and reviewPage set, the path is "/app/id123?mt=8&action=write-review". Only this
    // branch uses reviewPage; a store type that is neither Apple nor Google opens nothing.
    Service().OpenStorePage(fmt::format("/app/id{}?mt=8{}", appId(Context::TNPlatform()->storeKey),
                                        reviewPage ? "&action=write-review" : ""));
  } else if (StoreType() == GoogleStore) {
    Service().OpenStorePage("market://details?id=" + appId(NativeInterface::GetBundleIdentifier()));
  }
}

void IAPHelper::SearchStore(std::string_view keyword) const {
  if (!Debugger::Assert(!keyword.empty(), "IAPHelper.SearchStore - keywork is null")) return;
  Debugger::Log(fmt::format("IAPHelper.SearchStore: {}", keyword));
  if (StoreType() == AppleStore) {
    // The keyword is escaped, so a space or "&" in it cannot break the query.
    Service().OpenStorePage("/search?media=software&submit=media&term=" + EscapeUrl(keyword));
  } else if (StoreType() == GoogleStore) {
    Service().OpenStorePage("market://search?c=apps&q=" + EscapeUrl(keyword));
  }
}

}  // namespace Tarnwick::Store
