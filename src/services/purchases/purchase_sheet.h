#pragma once

#include "engine/prelude.h"
#include "services/face.h"
#include "services/purchases/product.h"

// The test store's sheet for one purchase. Besides buying and cancelling, it lets the player try the two
// other outcomes that a real store has.
class PurchaseSheet final : public Face {
 public:
  enum class Choice { CANCEL, BUY, DECLINE, ASK_FOR_APPROVAL };

  static constexpr const char* kTemplate = "PurchaseSheet";

  const ClassTable& Class() const override;

  // `onChosen` runs once, when the sheet has closed.
  void Offer(const Product& product, std::function<void(Choice)> onChosen);

  // Set by the builder.
  std::function<void(const Product&)> showProduct;

 private:
  void OnChoose(Choice chosen);
  void OnClosed() override { CallOnce(answer, choice); }

  Choice choice = Choice::CANCEL;
  std::function<void(Choice)> answer;
};
