#pragma once

#include "monetisation/offers/purchase_popup.h"

// Sells "firstoffer" within a window of twelve hours. The game never opens it by itself at present.
class FirstOfferPopupHandler : public PurchasePopup {
 public:
  // Despite its name, the key holds the end of the window.
  static constexpr std::string_view FIRST_OFFER_END_DAY = "FIRST_OFFER_START_DAY";
  static constexpr std::string_view ONEDAY_SHOW_COUNT_DATE = "ONEDAY_SHOW_COUNT_DATE";
  static constexpr std::string_view ONEDAY_SHOW_COUNT = "DAY_SHOW_COUNT";

  const ClassTable& Class() const override;

  static bool CanShowPopup() { return false; }
  static bool CanShowPopupForChance() { return false; }
  static bool CanShowFirstOfferPopup() { return false; }
  static bool CanShowFirstOfferPopupInStorePopup() { return false; }
  static bool CanShowFirstOfferButton() { return false; }

  // The stored end of the window, no further off than a window's length, as it is after a clock set back.
  static std::optional<DateTime> WindowEnd();

  void OnEnterPopup(const Value& param) override;
  void OnClickBuy();

  // Of this run.
  static inline PerRun<int> LevelClearCount;
  static inline PerRun<bool> DidShowPopup;

  // Set by the builder.
  Ref<Label> priceText;
  Ref<Label> leftSaleTimeText;
  Ref<Transform> coinStart1;
  Ref<Transform> coinStart2;

 private:
  static DateTime OpenWindow();
  static void CountShowing();
};
