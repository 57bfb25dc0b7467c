#pragma once

#include "monetisation/offers/purchase_popup.h"

// Sells "adsfree", which makes the player a payer. The game never opens it by itself at present.
class AdsFreePopupHandler : public PurchasePopup {
 public:
  const ClassTable& Class() const override;

  static bool CanShowAdsFreePopup() { return false; }

  void OnEnterPopup(const Value& param) override;
  void OnClickBuy();

  // Levels started in this run.
  static inline PerRun<int> PlayCount;

  // Set by the builder.
  Ref<Label> priceText;
  // Covers the buy button for a player who sees no ads any more.
  Ref<Object> ownedMark;

 private:
  bool Bubbles() const override { return true; }
  void OnLatePurchase() override { ownedMark->SetActive(true); }
};
