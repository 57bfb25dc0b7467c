#include "monetisation/store/purchase_delivery.h"

#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/banner_anchor.h"
#include "monetisation/offers/special_offer_popup_handler.h"
#include "monetisation/offers/weekend_sale_popup_handler.h"
#include "monetisation/store/dizud_izuv.h"
#include "monetisation/store/wallet.h"
#include "platform/core/context.h"

using Tarnwick::Wallet, Tarnwick::Store::DizudIzuv;

namespace {

std::string DeliveredKey(std::string_view transactionId) {
  return fmt::format("{}{}", kDeliveredPrefix, transactionId);
}

void MarkAsBought(std::string_view id) {
  if (id == "starterbundle") Prefs::SetInt(kStarterBundleKey, 1);
  if (id == "beginnersluck") Prefs::SetInt(kBeginnerItemKey, 1);
  if (id == WeekendSalePopupHandler::kPack || std::ranges::count(WeekendSalePopupHandler::kDeals, id) > 0) {
    Prefs::SetInt(id, 1);
  }
  SpecialOfferPopupHandler::EndOffer(id);
}

}  // namespace

PurchaseExtras ExtrasOf(std::string_view id) {
  if (id == "beginnersluck")
    return {"beginnersluck", {{"highlight", 3}, {"hammer", 2}, {"wave", 2}, {"joker", 2}}};
  if (id == WeekendSalePopupHandler::kPack) return {"weekendsale", {{"hammer", 3}, {"wave", 1}}};
  return {};
}

bool WasDelivered(std::string_view transactionId) { return Prefs::HasKey(DeliveredKey(transactionId)); }

void Deliver(const Tarnwick::ShopItem& item, std::string_view transactionId, std::string_view where) {
  DizudIzuv::SetIsRich(true);
  Wallet::Gain(item, where);
  const PurchaseExtras extras = ExtrasOf(item.id);
  for (const auto& package : extras.packages) Wallet::Gain(package.itemId, package.count, extras.where);

  // The wallet's listeners may flush, so these wait until nothing stands between them and the save.
  MarkAsBought(item.id);
  Prefs::SetInt(DeliveredKey(transactionId), 1);
  Wallet::Save();
}

void StopAdsForPayer() {
  if (!DizudIzuv::IsRich()) return;
  if (AreAdsRunning()) Tarnwick::Context::AdManager()->Stop();
  BannerAnchor::SetBannerActive(false);
}
