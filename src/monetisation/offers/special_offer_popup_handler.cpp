/*
 * Chooses which of five offers runs, and sells it in a popup. The running offer, the last one, its
 * start and its number of showings live in Prefs, so the static functions need no open popup.
 * InitSpecialOfferState is what retires an offer whose time is up and looks for the next; the
 * countdown in the popup merely stops.
 */
#include "monetisation/offers/special_offer_popup_handler.h"

#include "core/data/data_container.h"
#include "engine/text/label.h"
#include "monetisation/store/wallet.h"
#include "ui/input/touch_ui_item.h"

namespace {

using Handler = SpecialOfferPopupHandler;

// Indices of offerNames.
enum Offer { NO_OFFER = -1, HOT_DEAL, DOUBLE_DEAL_1, RESCUE_DEAL, DOUBLE_DEAL_2, RICH_DEAL };

// Offers begin once this level is cleared.
constexpr size_t kUnlockPack = 2, kUnlockLevel = 14;
constexpr int kMostCoinsForAnOffer = 12499;
constexpr int kDaysBetweenOffers = 3;
constexpr float kSmallPurchase = 1.99f, kLargePurchase = 9.99f, kHugePurchase = 24.99f;

// A stored index that names no offer counts as none.
int RunningOffer() {
  const int index = Prefs::GetInt(Handler::CURRINDEX, NO_OFFER);
  return index >= HOT_DEAL && index <= RICH_DEAL ? index : NO_OFFER;
}

// A date ahead of the clock, which was set back since it was stored, moves back to now: so a running offer
// starts again, it never shows more than its length, and the wait for the next one counts from now.
DateTime StoredOrNow(std::string_view key) {
  const std::optional<DateTime> stored = Prefs::GetDate(key);
  if (stored && *stored <= Clock::Now()) return *stored;
  if (stored) Prefs::SetString(key, Clock::Now().Format());
  return Clock::Now();
}

// A key that was never stored reads as now, so no days have passed and the answer is false.
bool HasRestedSince(std::string_view key) {
  return (Clock::Now() - StoredOrNow(key)).WholeDays() >= kDaysBetweenOffers;
}

bool AreOffersUnlocked() {
  const auto& packs = DataContainer::Data().packs;
  // Indices count from zero, so this is the fifteenth level of the third pack. Content too short
  // to have it counts as locked.
  return packs.size() > kUnlockPack && packs[kUnlockPack].levels.size() > kUnlockLevel &&
         packs[kUnlockPack].levels[kUnlockLevel].record().isClear;
}

Offer NextOffer() {
  const int last = Prefs::GetInt(Handler::LASTINDEX, NO_OFFER);
  if (last == NO_OFFER) return HOT_DEAL;
  if (Tarnwick::Wallet::GetItemCount("coin") > kMostCoinsForAnOffer) return NO_OFFER;

  const float highestPrice = Prefs::GetFloat("IAP_PRICE");
  if (highestPrice > kSmallPurchase) {
    if (!HasRestedSince("PURCHASED_DAY")) return NO_OFFER;
    if (highestPrice >= kHugePurchase) return RICH_DEAL;
    return highestPrice >= kLargePurchase ? DOUBLE_DEAL_2 : HOT_DEAL;
  }
  // This offer skips the three days of rest. Once RESCUE_DEAL itself was the last one, the same
  // player falls through to the wait below.
  if (highestPrice == kSmallPurchase && last == DOUBLE_DEAL_1) return RESCUE_DEAL;
  return HasRestedSince(Handler::SHOWDAY) ? DOUBLE_DEAL_1 : NO_OFFER;
}

}  // namespace

const ClassTable& SpecialOfferPopupHandler::Class() const {
  static const ClassTable table = Describe<Handler>("SpecialOfferPopupHandler", PurchasePopup::Class())
                                      .Message("OnClickBuy", &Handler::OnClickBuy);
  return table;
}

void SpecialOfferPopupHandler::InitSpecialOfferState() {
  if (CanSpecialOffer()) {
    if (Clock::Now() < GetEndTime()) return;
    Prefs::SetInt(CURRINDEX, NO_OFFER);
  }
  SetSpecialOfferIndex();
}

void SpecialOfferPopupHandler::SetSpecialOfferIndex() {
  if (!AreOffersUnlocked()) return;
  const Offer offer = NextOffer();
  if (offer == NO_OFFER) return;
  Prefs::SetInt(CURRINDEX, offer);
  // Stays when CURRINDEX is cleared, which is how NextOffer knows what ran before.
  Prefs::SetInt(LASTINDEX, offer);
  Prefs::SetInt(SHOWCOUNT, 0);
  Prefs::SetString(SHOWDAY, Clock::Now().Format());
}

bool SpecialOfferPopupHandler::CanSpecialOffer() { return RunningOffer() != NO_OFFER; }

bool SpecialOfferPopupHandler::CanShowSpecialOfferPopup() {
  return !*didShowPopup && Prefs::GetInt(SHOWCOUNT) <= 1 && CanSpecialOffer();
}

DateTime SpecialOfferPopupHandler::GetEndTime() {
  // DOUBLE_DEAL_2 and RICH_DEAL run for 12 hours, so one begun at 09:00 ends at 21:00. The others
  // get 24, and so does NO_OFFER, being -1.
  return StoredOrNow(SHOWDAY).AddHours(RunningOffer() >= DOUBLE_DEAL_2 ? 12 : 24);
}

void SpecialOfferPopupHandler::EndOffer(std::string_view id) {
  // The check for a running offer has to come first, as the index would otherwise be -1.
  if (CanSpecialOffer() && offerNames[RunningOffer()] == id) Prefs::SetInt(CURRINDEX, NO_OFFER);
}

void SpecialOfferPopupHandler::OnEnterPopup(const Value& param) {
  PurchasePopup::OnEnterPopup(param);
  *didShowPopup = true;
  for (int i = 0; i < std::ssize(popupObjs); ++i) popupObjs[i]->SetActive(i == RunningOffer());
  for (size_t i = 0; i < priceTexts.size(); ++i) ShowPrice(*priceTexts[i], offerNames.at(i));
  // Counts every opening, so one by hand also uses up one of the two that CanShowSpecialOfferPopup
  // allows.
  Prefs::SetInt(SHOWCOUNT, Prefs::GetInt(SHOWCOUNT) + 1);
  // A clock set back while it shows starts the offer again at once.
  StartCountdown(*leftSaleTimeText, &GetEndTime);
}

void SpecialOfferPopupHandler::OnClickBuy(TouchUIItem& item) {
  // The name of the button's object is the catalogue id, so renaming the object changes what it
  // sells.
  Buy(item.GetObject().Name(), "SpecialOfferPopup",
      [this] { FlyCoinsFrom(coinStarts.front()->Position(), [this] { CloseIfOnTop(); }); });
}

void SpecialOfferPopupHandler::OnLatePurchase() {
  // Stays open while an offer still runs or another purchase is waiting for its answer.
  if (!CanSpecialOffer() && !isBuy) CloseIfOnTop();
}
