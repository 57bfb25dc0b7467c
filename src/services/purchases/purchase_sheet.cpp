/*
 * Hands the choice on the sheet to the caller of Offer.
 */
#include "services/purchases/purchase_sheet.h"

const ClassTable& PurchaseSheet::Class() const {
  static const ClassTable table =
      Describe<PurchaseSheet>("PurchaseSheet", Face::Class()).Message("OnChoose", &PurchaseSheet::OnChoose);
  return table;
}

void PurchaseSheet::Offer(const Product& product, std::function<void(Choice)> onChosen) {
  answer = std::move(onChosen);
  showProduct(product);
}

void PurchaseSheet::OnChoose(Choice chosen) {
  // Must be set before Close, since OnClosed passes it on; without a choice it stays CANCEL.
  choice = chosen;
  Close();
}
