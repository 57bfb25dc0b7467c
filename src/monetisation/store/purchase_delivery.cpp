#include "monetisation/store/purchase_delivery.h"

#include "core/data/data_container.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/banner_anchor.h"
#include "monetisation/offers/special_offer_popup_handler.h"
#include "monetisation/offers/weekend_sale_popup_handler.h"
#include "monetisation/store/dizud_izuv.h"
#include "monetisation/store/purchase_reports.h"
#include "monetisation/store/purchase_result.h"
#include "monetisation/store/wallet.h"
#include "platform/core/context.h"
#include "social/analytics/custom_log.h"
#include "social/analytics/peran_helper.h"

using Tarnwick::Wallet, Tarnwick::Store::DizudIzuv;

namespace {

std::string DeliveredKey(std::string_view transactionId) {
  return fmt::format("{}{}", kDeliveredPrefix, transactionId);
}

// By catalogue id: the popup that asked for a purchase now waiting for approval, and when it asked.
std::string AwaitedFromKey(std::string_view id) { return fmt::format("IAP_AWAITED_FROM.{}", id); }
std::string AwaitedSinceKey(std::string_view id) { return fmt::format("IAP_AWAITED_SINCE.{}", id); }

// Whether the player was paying when the goods of the sale being delivered came. Another purchase may have
// been approved between the request and its answer, so a first purchase is judged by this.
PerRun<bool> wasPayingBeforeCredit;

void MarkAsBought(std::string_view id) {
  if (id == "starterbundle") Prefs::SetInt(kStarterBundleKey, 1);
  if (id == "beginnersluck") Prefs::SetInt(kBeginnerItemKey, 1);
  if (id == WeekendSalePopupHandler::kPack || std::ranges::count(WeekendSalePopupHandler::kDeals, id) > 0) {
    Prefs::SetInt(id, 1);
  }
  SpecialOfferPopupHandler::EndOffer(id);
}

void ReportFirstPurchase() {
  const Data::SaveData::Record& save = DataContainer::Data().gameData.record();
  PERANHelper::logEvent("FIRST_PURCHASE", {fmt::format("{:02}_{:02}", save.currentPackageIndex + 1,
                                                       save.currentLevelIndex + 1)});
}

}  // namespace

PurchaseExtras ExtrasOf(std::string_view id) {
  if (id == "beginnersluck")
    return {"beginnersluck", {{"highlight", 3}, {"hammer", 2}, {"wave", 2}, {"joker", 2}}};
  if (id == WeekendSalePopupHandler::kPack) return {"weekendsale", {{"hammer", 3}, {"wave", 1}}};
  return {};
}

bool WasDelivered(std::string_view transactionId) { return Prefs::HasKey(DeliveredKey(transactionId)); }

void CreditGoods(const Tarnwick::ShopItem& item, std::string_view where) {
  *wasPayingBeforeCredit = DizudIzuv::IsRich();
  DizudIzuv::SetIsRich(true);
  Wallet::Gain(item, where);
}

void CompleteSale(const Tarnwick::ShopItem& item, const Sale& sale) {
  CustomLog::SendIAPLog(item.id, item.price, sale.coinsBefore, sale.where);
  const PurchaseExtras extras = ExtrasOf(item.id);
  for (const auto& package : extras.packages) Wallet::Gain(package.itemId, package.count, extras.where);
  // Marks that a kill may store without the goods: the store reports the purchase again, and they hold.
  MarkAsBought(item.id);
  if (sale.where == kStorePlace && !*wasPayingBeforeCredit && DizudIzuv::IsRich()) ReportFirstPurchase();
  StopAdsForPayer();
}

void StoreDelivery(const Tarnwick::ShopItem& item, std::string_view transactionId) {
  // Every report flushes the preferences, so the record waits until nothing stands between it and the save.
  Prefs::DeleteKey(AwaitedFromKey(item.id));
  Prefs::DeleteKey(AwaitedSinceKey(item.id));
  Prefs::SetInt(DeliveredKey(transactionId), 1);
  Wallet::Save();
}

void AwaitApproval(const Tarnwick::ShopItem& item, std::string_view where) {
  Prefs::SetString(AwaitedFromKey(item.id), where);
  Prefs::SetString(AwaitedSinceKey(item.id), Clock::UtcNow().Format());
  Prefs::Flush();
}

bool AwaitsApproval(std::string_view id) { return Prefs::HasKey(AwaitedFromKey(id)); }

void DeliverLate(const Tarnwick::ShopItem& item, const std::string& transactionId) {
  const std::optional<DateTime> askedAt = Prefs::GetDate(AwaitedSinceKey(item.id));
  const Sale sale{Prefs::GetString(AwaitedFromKey(item.id), kStorePlace), Wallet::GetItemCount("coin")};
  // A purchase that a kill cut short was asked for in a run that is gone, and its time with it.
  if (askedAt) {
    const auto seconds = static_cast<float>((Clock::UtcNow() - *askedAt).TotalSeconds());
    ReportPurchase(item, Tarnwick::Store::ToText(Tarnwick::Store::RESULT::success), seconds, transactionId);
  } else {
    ReportRevenue(item, transactionId);
  }
  CreditGoods(item, askedAt ? "iap" : "recovery");
  CompleteSale(item, sale);
  StoreDelivery(item, transactionId);
  OnLateDelivery.Raise();
}

void StopAdsForPayer() {
  if (!DizudIzuv::IsRich()) return;
  if (AreAdsRunning()) Tarnwick::Context::AdManager()->Stop();
  BannerAnchor::SetBannerActive(false);
}
