#pragma once

#include "meta/rewards/gift_popup_handler.h"

// A gift for the player who returns after a week, or who can no longer pay for a level. Every way out of the
// popup takes it.
class WelcomebackPopupHandler : public GiftPopupHandler {
 public:
  static constexpr const char* kName = "WelcomebackPopup";
  static constexpr const char* KEY = "WELCOMEBACK_KEY";

  static bool IsPossibleWelcomeGift();
  // Whether the last gift lies a day or more before that moment, or there was none.
  static bool IsGiftFreeAt(DateTime moment);

  const ClassTable& Class() const override;
  void OnEscape() override { TakeGift(Press::SILENT); }
  void OnClickClaim() { TakeGift(Press::BUTTON); }
  void OnClickClose() { TakeGift(Press::BUTTON); }

  std::string rewardItem = "ticket";
  int rewardValue = 3;

 private:
  void TakeGift(Press press);
};
