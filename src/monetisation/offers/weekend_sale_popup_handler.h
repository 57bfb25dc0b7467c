#pragma once

#include "monetisation/offers/purchase_popup.h"

// The sale of Saturday and Sunday: two deals that can each be bought once a week, and a pack.
class WeekendSalePopupHandler : public PurchasePopup {
 public:
  static constexpr std::string_view LASTWEEK = "WEEKEND_LASK_WEEK";
  static constexpr std::string_view SHOWDAY = "WEEKEND_SHOW_DAY";
  static constexpr std::string_view SHOWCOUNT = "WEEKEND_SHOW_COUNT";
  // Catalogue ids, and the keys that hold 1 once the entry was bought.
  static constexpr std::array<std::string_view, 2> kDeals = {"weekenddeal1", "weekenddeal2"};
  static constexpr std::string_view kPack = "weekendpack";

  const ClassTable& Class() const override;

  // A new week puts both deals on sale again; a new day lets the popup open by itself again.
  static void InitWeekendState();
  static bool CanWeekendSale();
  static bool CanShowWeekendButton() { return CanWeekendSale(); }
  // Whether the popup may open by itself: once a run and twice a day.
  static bool CanShowWeekendPopup();
  static DateTime GetEndTime();

  void OnEnterPopup(const Value& param) override;
  void OnClickBuy(TouchUIItem& item);

  // Set by the builder; the lists by deal.
  Ref<Label> weekenddeal1Price;
  Ref<Label> weekenddeal2Price;
  Ref<Label> weekendpackPrice;
  Ref<Label> leftTimeText;
  std::vector<Ref<Object>> badgeObjs;
  // Each is a child of its deal's buy button.
  std::vector<Ref<Object>> purchasedObjs;

 private:
  void OnLatePurchase() override { UpdateWeekendState(); }
  void UpdateWeekendState();

  static inline PerRun<bool> didShowPopup;
};
