/*
 * Checks a purchase request, passes it to IAPHelper and reports how it ended. AskForBuy packs the
 * request into a value that travels with the callback to Complete, which reports, answers the
 * caller and, if the service was not ready, prepares it and asks again. The payer flag lives in
 * memory for the run and in Prefs between runs. The catalogue is reached through
 * Context::DizudIzuv(), which has to be set before a purchase or a change to an entry.
 */
#include "monetisation/store/dizud_izuv.h"

#include "monetisation/ads/ad_manager.h"
#include "monetisation/store/dizud_izuv_context.h"
#include "monetisation/store/iap_helper.h"
#include "monetisation/store/purchase_reports.h"
#include "monetisation/store/wallet.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/device/device.h"
#include "services/services.h"
#include "social/analytics/firebase_analytics_helper.h"

namespace Tarnwick::Store {
namespace {

constexpr const char* kRecoverPoint = "dizudizuv";
constexpr float kSecondsWithoutInterstitial = 50;

std::string PayerKey() { return NativeInterface::GetBundleIdentifier() + ".isRich"; }

struct PayerFlag {
  bool _isRich = Prefs::GetString(PayerKey()) == "yes";
};
PerRun<PayerFlag> payer;

struct Request {
  ShopItem shopItem;
  bool consumable = true;
  double purchaseInvokeTime = 0;
  ResultCallback callback;
};

// Asks again through AskForBuy, so every check runs afresh and the time of the request starts
// anew. If the preparation fails, the caller gets no second answer.
void RetryWhenPrepared(const Request& request) {
  DizudIzuv::PrepareStore([request](const std::string& result) {
    DizudIzuv::ReportPreparation(result);
    if (IsSuccess(result))
      DizudIzuv::AskForBuy(request.shopItem.productId, request.consumable, request.callback);
  });
}

void Complete(const Request& request, const std::string& result, const std::string& transactionId) {
  // A deferred request has not ended yet: it is reported when the approval comes.
  if (result != ToText(RESULT::Deferred)) {
    const auto seconds = static_cast<float>(Clock::RealTime() - request.purchaseInvokeTime);
    ReportPurchase(request.shopItem, result, seconds, transactionId);
  }
  if (!IsSuccess(result)) Debugger::LogWarning("DizudIzuv.AskForBuy fail : " + result);
  // The caller may be called twice for one request: first with Uninitialized, then with the result
  // of the retry. A callback must not take the first answer for the last.
  Platform::SafeCallback(request.callback, result);
  // Comes after the callback, so that whatever it wrote to Prefs is flushed too.
  Prefs::Flush();
  // Stays last, so the caller hears Uninitialized before a retry can answer.
  if (result == ToText(RESULT::Uninitialized)) RetryWhenPrepared(request);
}

}  // namespace

bool DizudIzuv::IsRich() {
  // A non-consumable in the wallet proves an earlier payment even where the flag is unset, and the
  // finding is stored, so the wallet is not searched again. While the wallet is not valid this
  // step is skipped. The whale profile below counts as well, but is not written to the flag.
  if (!payer->_isRich && Wallet::IsValid() && Wallet::HasNonConsumable()) SetIsRich(true);
  return payer->_isRich || Profile::IsIapWhale();
}

void DizudIzuv::SetIsRich(bool isRich) {
  payer->_isRich = isRich;
  Prefs::SetString(PayerKey(), isRich ? "yes" : "no");
}

void DizudIzuv::PrepareStore(ResultCallback callback) {
  if (!Services::Get<Device>().IsOnline()) {
    Log::Warning("DizudIzuv.PrepareStore failed with NetworkReachability(NotReachable");
    return Platform::SafeCallback(callback, ToText(RESULT::NetworkNotReachable));
  }
  IAPHelper::Instance().InitPurchaseService(std::move(callback));
}

void DizudIzuv::ReportPreparation(const std::string& result) {
  FirebaseAnalyticsHelper::logEvent("DizudIzuv.PrepareStore", {Outcome(result), result});
}

void DizudIzuv::AskForBuy(const std::string& priceID, bool consumable, ResultCallback callback) {
  const ShopItem* shopItem = Context::DizudIzuv()->GetShopItemByPriceID(priceID);
  // The empty id is tested first, so it gets its own message; both cases answer InvalidPriceId.
  if (!Debugger::Assert(!priceID.empty(), "DizudIzuv.AskForBuy::priceID is null") ||
      !Debugger::Assert(shopItem, "DizudIzuv.AskForBuy::Invalied priceID : " + priceID)) {
    return Platform::SafeCallback(callback, ToText(RESULT::InvalidPriceId));
  }
  if (!Services::Get<Device>().IsOnline()) {
    Debugger::Log("DizudIzuv.AskForBuy::Network Missing, Please check network status");
    return Platform::SafeCallback(callback, ToText(RESULT::NetworkNotReachable));
  }

  Platform::SetRecoverPoint(kRecoverPoint);
  if (Context::AdManager()) Context::AdManager()->SkipInterstitial(kSecondsWithoutInterstitial);
  FirebaseAnalyticsHelper::logEvent("purchase", {"try", priceID});
  // Holds a copy of the entry, so the later report does not depend on a pointer into the
  // catalogue. The clock starts here and is read again in Complete.
  const Request request{*shopItem, consumable, Clock::RealTime(), std::move(callback)};
  // Callers name an entry by its productId, while IAPHelper wants the catalogue id, so the id is
  // taken from the entry found above.
  IAPHelper::Instance().Purchase(shopItem->id, std::bind_front(Complete, request));
}

void DizudIzuv::DisableCashPurchase() {
  Log::Info("DisableCashPurchase");
  // Changes only the entries in memory.
  for (ShopItem& item : Context::DizudIzuv()->shopItems) {
    if (item.IsCashPrice()) item.enabled = false;
  }
}

void DizudIzuv::DisableShopItemByPriceID(std::string_view priceID) {
  Log::Info("DisableShopItemByPriceID:{}", priceID);
  if (ShopItem* item = Context::DizudIzuv()->GetShopItemByPriceID(priceID)) item->enabled = false;
}

void DizudIzuv::Refund(std::string_view priceID) {
  if (const ShopItem* item = Context::DizudIzuv()->GetShopItemByPriceID(priceID)) Wallet::Refund(*item);
}

void DizudIzuv::OpenStore(std::string_view storeParam, bool reviewPage) {
  Platform::SetRecoverPoint(kRecoverPoint);
  IAPHelper::Instance().OpenStore(storeParam, reviewPage);
}

void DizudIzuv::SearchStore(std::string_view keyword) {
  Platform::SetRecoverPoint(kRecoverPoint);
  IAPHelper::Instance().SearchStore(keyword);
}

}  // namespace Tarnwick::Store
