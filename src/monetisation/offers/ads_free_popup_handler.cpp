/*
 * Shows the price of the adsfree entry and the owned mark each time the popup opens, and counts
 * that opening in Prefs together with its day. A tap goes through Buy of the base class, and a
 * completed purchase ends in showing the mark.
 */
#include "monetisation/offers/ads_free_popup_handler.h"

#include "engine/text/label.h"
#include "monetisation/store/dizud_izuv.h"

namespace {

constexpr std::string_view kEntry = "adsfree";
constexpr std::string_view kShowCountKey = "ADS_FREE_SHOW_COUNT";
constexpr std::string_view kShowDayKey = "ADS_FREE_SHOW_DAY";

}  // namespace

const ClassTable& AdsFreePopupHandler::Class() const {
  static const ClassTable table = Describe<AdsFreePopupHandler>("AdsFreePopupHandler", PurchasePopup::Class())
                                      .Message("OnClickBuy", &AdsFreePopupHandler::OnClickBuy)
                                      .Property("PlayCount", [](const Component&) { return *PlayCount; });
  return table;
}

void AdsFreePopupHandler::OnEnterPopup(const Value& param) {
  PurchasePopup::OnEnterPopup(param);
  ShowPrice(*priceText, kEntry);
  ownedMark->SetActive(Tarnwick::Store::DizudIzuv::IsRich());
  Prefs::SetInt(kShowCountKey, Prefs::GetInt(kShowCountKey) + 1);
  // The time of day is dropped, so all showings on one day store the same text.
  Prefs::SetString(kShowDayKey, Clock::Today().Format("yyyy/MM/dd 00:00:00"));
  Prefs::Flush();
}

void AdsFreePopupHandler::OnClickBuy() {
  Buy(kEntry, "AdsFreePopup", [this] { ownedMark->SetActive(true); });
}
