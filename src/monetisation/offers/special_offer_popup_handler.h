#pragma once

#include "monetisation/offers/purchase_popup.h"

// The one time-limited offer that runs at a time, chosen from five by what the player has bought and holds.
class SpecialOfferPopupHandler : public PurchasePopup {
 public:
  static constexpr std::string_view CURRINDEX = "SPECIAL_OFFER_INDEX";
  static constexpr std::string_view LASTINDEX = "SPECIAL_OFFER_LAST_INDEX";
  static constexpr std::string_view SHOWDAY = "SPECIAL_SHOW_DAY";
  static constexpr std::string_view SHOWCOUNT = "SPECIAL_SHOW_COUNT";
  static constexpr std::array<std::string_view, 5> offerNames = {"hotdeal", "doubledeal1", "rescuedeal",
                                                                 "doubledeal2", "richdeal"};

  const ClassTable& Class() const override;

  // Ends the running offer when its time is up, and starts a new one when one is due.
  static void InitSpecialOfferState();
  static void SetSpecialOfferIndex();
  static bool CanSpecialOffer();
  static bool CanShowSpecialOfferButton() { return CanSpecialOffer(); }
  // Whether the popup may open by itself: once a run and twice an offer.
  static bool CanShowSpecialOfferPopup();
  static DateTime GetEndTime();
  // Ends the running offer if it sells that catalogue entry.
  static void EndOffer(std::string_view id);

  void OnEnterPopup(const Value& param) override;
  void OnEscape() override { OnClickClose(); }
  void OnClickBuy(TouchUIItem& item);

  // Set by the builder; the first two by offer index.
  std::vector<Ref<Object>> popupObjs;
  std::vector<Ref<Label>> priceTexts;
  Ref<Label> leftSaleTimeText;
  std::vector<Ref<Transform>> coinStarts;

 private:
  void OnLatePurchase() override;

  static inline PerRun<bool> didShowPopup;
};
