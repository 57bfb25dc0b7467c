#pragma once

#include "meta/rewards/gift_popup_handler.h"

// A gift for the player who installed before this update. It is offered once: closing the popup forfeits it.
class UpdatePopupHandler : public GiftPopupHandler {
 public:
  static constexpr const char* kName = "UpdatePopup";
  static constexpr const char* UPDATE_KEY = "UPDATE_KEY";
  // Raising this offers the gift again to every older install.
  static constexpr int UPDATE_NUMBER = 23;

  static bool IsShowUpdatePopup();
  // Marks this update's gift as offered.
  static void UpdateKeyNumber();

  const ClassTable& Class() const override;
  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnEscape() override { OnClickClaim(); }
  void OnClickClaim();
  void OnClickClose();

  Ref<Transform> coinStartTrans, coinGoalTrans;
  Ref<Label> textCoinReward, desc1;
  std::string rewardItem = "ticket";
  int rewardValue = 3;
};
