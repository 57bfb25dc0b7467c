/*
 * Runs a sale that is open on Saturday and Sunday and keeps its state in Prefs. InitWeekendState
 * rolls the weekly and daily keys over, so it has to run before CanShowWeekendPopup is asked, or
 * the purchase flags and show count of an earlier day still apply. Entering the popup uses up one
 * showing; a purchase refreshes the badges and closes the popup once the sale has ended.
 */
#include "monetisation/offers/weekend_sale_popup_handler.h"

#include "core/data/data_container.h"
#include "engine/input/box_collider.h"
#include "engine/text/label.h"
#include "ui/input/touch_ui_item.h"

namespace {

// Weeks begin on Monday and belong to the year of their Thursday, so no weekend is cut in two.
int WeekOfYear(DateTime day) {
  // Sunday is 0 in the enum, so adding 6 makes Monday 0 and Sunday 6. The next line moves to the
  // week's Thursday: a Sunday on day 3 of a year goes back 3 days to day 365 of the old one, and
  // (365 - 1) / 7 + 1 gives week 53.
  const int daysSinceMonday = (static_cast<int>(day.Weekday()) + 6) % 7;
  return (day.AddDays(3 - daysSinceMonday).DayOfYear() - 1) / 7 + 1;
}

bool IsWeekend(DayOfWeek day) { return day == DayOfWeek::SATURDAY || day == DayOfWeek::SUNDAY; }

bool IsBought(std::string_view deal) { return Prefs::GetInt(deal) == 1; }

}  // namespace

const ClassTable& WeekendSalePopupHandler::Class() const {
  static const ClassTable table =
      Describe<WeekendSalePopupHandler>("WeekendSalePopupHandler", PurchasePopup::Class())
          .Message("OnClickBuy", &WeekendSalePopupHandler::OnClickBuy);
  return table;
}

void WeekendSalePopupHandler::InitWeekendState() {
  const DateTime today = Clock::Today();
  // A missing key reads as -1, which no week equals, so a first run resets too. A new week falls
  // through to the daily reset below.
  if (const int week = WeekOfYear(today); Prefs::GetInt(LASTWEEK, -1) != week) {
    Prefs::SetInt(LASTWEEK, week);
    for (const std::string_view deal : kDeals) Prefs::SetInt(deal, 0);
  } else if ((today - Prefs::GetDate(SHOWDAY).value_or(today)).WholeDays() < 1) {
    return;
  }
  Prefs::SetString(SHOWDAY, today.Format());
  Prefs::SetInt(SHOWCOUNT, 0);
}

bool WeekendSalePopupHandler::CanWeekendSale() {
  const auto& packs = DataContainer::Data().packs;
  // The pack does not count here: once both deals are bought the sale is over, even if the pack
  // was not.
  return !packs.empty() && packs.front().record().isClearPack && IsWeekend(Clock::Today().Weekday()) &&
         !std::ranges::all_of(kDeals, IsBought);
}

bool WeekendSalePopupHandler::CanShowWeekendPopup() {
  return !*didShowPopup && Prefs::GetInt(SHOWCOUNT) <= 1 && CanWeekendSale();
}

DateTime WeekendSalePopupHandler::GetEndTime() {
  const DateTime today = Clock::Today();
  return today.AddDays(today.Weekday() == DayOfWeek::SATURDAY ? 2 : 1);
}

void WeekendSalePopupHandler::OnEnterPopup(const Value& param) {
  PurchasePopup::OnEnterPopup(param);
  *didShowPopup = true;
  ShowPrice(*weekenddeal1Price, kDeals[0]);
  ShowPrice(*weekenddeal2Price, kDeals[1]);
  ShowPrice(*weekendpackPrice, kPack);
  Prefs::SetInt(SHOWCOUNT, Prefs::GetInt(SHOWCOUNT) + 1);
  StartCountdown(*leftTimeText, [end = GetEndTime()] { return end; });
  UpdateWeekendState();
}

void WeekendSalePopupHandler::UpdateWeekendState() {
  for (size_t i = 0; i < purchasedObjs.size(); ++i) {
    const bool isBought = IsBought(kDeals.at(i));
    purchasedObjs[i]->SetActive(isBought);
    purchasedObjs[i]->Parent()->Get<BoxCollider>()->SetEnabled(!isBought);
    badgeObjs[i]->SetActive(!isBought);
  }
}

void WeekendSalePopupHandler::OnClickBuy(TouchUIItem& item) {
  Buy(item.GetObject().Name(), "WeekendSalePopup", [this, button = Ref(&item.GetTransform())] {
    FlyCoinsFrom(button->Position() + Vec3(0, 2, 0), [this] {
      // Checked only when the coins have landed; with one deal still on sale the popup stays open.
      if (CanWeekendSale()) return;
      Click();
      CloseIfOnTop();
    });
    UpdateWeekendState();
  });
}
