/*
 * Sells the firstoffer entry inside a window whose end is kept in Prefs, so that it outlasts a
 * restart. Entering the popup opens the window or resumes it, counts the showing and starts a
 * countdown to that end. A purchase sends coins from two places and then closes the popup.
 */
#include "monetisation/offers/first_offer_popup_handler.h"

#include "engine/text/label.h"

namespace {

constexpr std::string_view kEntry = "firstoffer";
constexpr int kWindowHours = 12;

}  // namespace

const ClassTable& FirstOfferPopupHandler::Class() const {
  static const ClassTable table =
      Describe<FirstOfferPopupHandler>("FirstOfferPopupHandler", PurchasePopup::Class())
          .Message("OnClickBuy", &FirstOfferPopupHandler::OnClickBuy)
          .Property("LevelClearCount", [](const Component&) { return *LevelClearCount; })
          .Property("DidShowPopup", [](const Component&) { return *DidShowPopup; });
  return table;
}

void FirstOfferPopupHandler::OnEnterPopup(const Value& param) {
  PurchasePopup::OnEnterPopup(param);
  ShowPrice(*priceText, kEntry);
  *DidShowPopup = true;
  const DateTime end = OpenWindow();
  CountShowing();
  Prefs::Flush();
  StartCountdown(*leftSaleTimeText, [end] { return end; });
}

std::optional<DateTime> FirstOfferPopupHandler::WindowEnd() {
  const auto end = Prefs::GetDate(FIRST_OFFER_END_DAY);
  // An end stored as 20:00 and read after the clock went back to 05:00 comes out as 17:00.
  return end ? std::optional(std::min(*end, Clock::Now().AddHours(kWindowHours))) : std::nullopt;
}

// A window that is still open keeps its end; one that a clock set back made longer is stored shortened, so
// that it ends.
DateTime FirstOfferPopupHandler::OpenWindow() {
  const auto open = WindowEnd();
  const DateTime end = open && *open > Clock::Now() ? *open : Clock::Now().AddHours(kWindowHours);
  Prefs::SetString(FIRST_OFFER_END_DAY, end.Format());
  return end;
}

void FirstOfferPopupHandler::CountShowing() {
  const auto lastReset = Prefs::GetDate(ONEDAY_SHOW_COUNT_DATE);
  const bool isDayOver = lastReset && (Clock::Now() - *lastReset).WholeDays() >= 1;
  // The day runs from the stored time and not from midnight: a showing 23 hours later adds to the
  // count, one 24 hours later sets it to 1 and moves the date.
  if (!lastReset || isDayOver) Prefs::SetString(ONEDAY_SHOW_COUNT_DATE, Clock::Now().Format());
  Prefs::SetInt(ONEDAY_SHOW_COUNT, isDayOver ? 1 : Prefs::GetInt(ONEDAY_SHOW_COUNT) + 1);
}

void FirstOfferPopupHandler::OnClickBuy() {
  Buy(kEntry, "FirstOfferPopup", [this] {
    FlyCoinsFrom(coinStart1->Position());
    // Only this flight carries the close, so it is asked for once.
    FlyCoinsFrom(coinStart2->Position(), [this] { CloseIfOnTop(); });
  });
}
